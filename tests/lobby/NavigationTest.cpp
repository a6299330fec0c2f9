/*
 * Checks how the player moves around the lobby: the back key, tabs, shortcuts and tiles, the
 * sorting of tournaments into categories, and the scrolling row of cards. The tests tap by visible
 * text, or open overlays directly through the app object, and then look at which nodes and texts
 * are shown. Several of them walk on within one running app, so a step starts from the page where
 * the previous one ended and the order of the steps matters.
 */
#include <gtest/gtest.h>

#include "platform/host/Frame.h"
#include "platform/widgets/ScrollView.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        // What the pages beyond the lobby show is not at stake here.
        for (const char* procedure : {"get_ranking", "get_friends", "get_clubs"})
            app.Server.Controls.Replace(procedure, "{}");
    }

    AppDriver app;
};

TEST_F(NavigationTest, TheBackKeyWalksUpOneLevelAtATimeAndQuitsOnAQuickSecondPress) {
    // Presses back, lets 0.4 seconds pass for the page to change, and tells whether the text is
    // visible afterwards.
    const auto backShows = [&](std::string_view text) {
        app.Back();
        app.Wait(0.4);
        return app.Sees(text);
    };
    // Builds a stack to walk down again: Blackjack, Social, the Sit & Go category, the Ranking tab
    // and two overlays on top.
    StartAt(app, {"BLACKJACK", "SOCIAL"});
    app.App().OpenCategory(LobbyCat::SitGo);
    app.Tap("Ranking");
    app.App().OpenCampos();
    app.App().OpenFreeroll();  // opened later, but registered earlier

    // Overlays close in an order that follows their registration, not their opening. Campos
    // therefore goes first, although the freeroll was opened after it.
    app.Back();
    EXPECT_FALSE(app.App().CanvasRoot().Child("CamposPanel")->IsActive());
    EXPECT_TRUE(app.App().AnyOverlayOpen());
    // This press closes the freeroll. The Ranking tab still covers the category, so its title must
    // not be visible yet; the next press brings it back.
    EXPECT_FALSE(backShows("SIT & GO · POKER"));
    EXPECT_FALSE(app.App().AnyOverlayOpen());
    EXPECT_TRUE(backShows("SIT & GO · POKER"));
    EXPECT_TRUE(backShows("VITRINE"));
    EXPECT_TRUE(backShows("ELIMINATÓRIO"));
    EXPECT_TRUE(backShows("MODOS ESPECIAIS"));
    // The press that reached the poker grid must not count as the first of the two that quit.
    EXPECT_FALSE(app.Sees("Toque Voltar de novo para sair"));

    EXPECT_TRUE(backShows("Toque Voltar de novo para sair"));
    // With the 0.4 seconds inside backShows, 2.4 seconds have gone by since the hint. The next
    // press comes too late to quit and counts as a first press again; the one right after it
    // quits.
    app.Wait(2);
    app.Back();
    EXPECT_FALSE(Lifecycle::QuitRequested());
    app.Back();
    EXPECT_TRUE(Lifecycle::QuitRequested());
}

TEST_F(NavigationTest, TheBackKeyDoesNothingUnderTheAccountPanelOrAtATable) {
    StartAt(app, kHoldem);
    app.App().OpenAccountPanel(true, false);
    app.Back();
    app.App().CloseAccountPanel();
    // Finding this button also proves that the earlier back press did not leave the page under the
    // account panel.
    app.Tap("JOGAR");
    SeatedBy(app, "quick_join");
    app.Back();
    EXPECT_TRUE(app.SeesExactly("Sair"));
    // The lobby behind the table must not have moved either, or the player would come back to a
    // different page.
    EXPECT_EQ(app.App().Lobby().Cat, LobbyCat::Devaze);
}

TEST_F(NavigationTest, OnlyThePokerGridShowsBeforeTheFirstReplies) {
    StartLoading(app);
    EXPECT_TRUE(app.Sees("Carregando as mesas..."));
    const Node& home = app.FindNamed("HomePage");
    for (const char* name : {"BlackjackGrid", "TrucoGrid", "CoringaGrid", "SubTorneios", "SubModos", "SubSocial",
                             "SubHeader", "CategoryHeader", "CardsView", "CasinoHome"}) {
        // The nodes exist from the start, so the check is on whether they are shown and not on
        // whether they are found.
        EXPECT_FALSE(home.Child(name)->IsShown()) << name;
    }
}

TEST_F(NavigationTest, TabsShortcutsAndTilesLeadToTheirPages) {
    struct Route {
        Path path;
        std::string page;
        /// What takes the player from the page under the overlay back to the poker grid.
        std::string wayBack;
    };
    const Route routes[] = {
        {{"Ranking"}, "RankingPage", ""},
        {{"Passe"}, "PassPage", ""},
        {{"Perfil"}, "ProfilePage", ""},
        {{"Ajustes"}, "SettingsPage", ""},
        {{"+"}, "ShopPage", ""},
        {{"BÔNUS DIÁRIO"}, "ShopPage", ""},
        {{"FICHAS GRÁTIS"}, "ShopPage", ""},
        {{"ROLETA DA SORTE"}, "WheelPanel", ""},
        {{"COMO JOGAR"}, "TutorialPanel", ""},
        {{"ESCOLHER MESA"}, "CamposPanel", ""},
        {{"SOCIAL", "AMIGOS"}, "FriendsPanel", "VOLTAR"},
        {{"SOCIAL", "CLUBES"}, "ClubsPanel", "VOLTAR"},
        {{"SOCIAL", "MISSÕES"}, "PassPage", "VOLTAR"},
        {{"SOCIAL", "CONQUISTAS"}, "AchievementsPanel", "VOLTAR"},
        {{"SOCIAL", "ÁLBUM"}, "AlbumPanel", "VOLTAR"},
        {{"SOCIAL", "VITRINE"}, "CosmeticShopPanel", "VOLTAR"},
        {{"TRUCO", "?  COMO JOGAR"}, "TrucoGuidePanel", "POKER"},
    };
    // The app starts once for the whole table of routes, so each route has to end on the poker
    // grid for the next one to begin there.
    StartAt(app, {});
    for (const auto& [path, page, wayBack] : routes) {
        for (const std::string& text : path) app.Tap(text);
        EXPECT_TRUE(app.Sees(app.FindNamed(page))) << page;
        // Both titles together mark the home page as still visible. A page that happens to contain
        // one of them passes.
        EXPECT_FALSE(app.Sees("BÔNUS DIÁRIO") && app.Sees("ROLETA DA SORTE")) << page;
        app.Back();
        // Back removes the overlay or tab. Routes that went through Social or Truco are then still
        // on that page and need one more tap.
        if (!wayBack.empty()) app.Tap(wayBack);
        app.WaitFor("VER MESAS");
    }
}

TEST_F(NavigationTest, ACategoryListsItsOwnTournamentsOfTheStakeCheapestFirst) {
    // The entries are sent out of order and mixed: "z" stands before "a" at the same fee, and
    // "spin_bounty" has the marks of two categories.
    app.Server.Controls.Replace("list_tables",
                                TierListDto{.tournaments = {{.id = "caro", .entryFee = 900},
                                                            {.id = "z", .entryFee = 100},
                                                            {.id = "a", .entryFee = 100},
                                                            {.id = "vip", .stake = 2},
                                                            {.id = "spin_bounty", .bounty = 5, .spin = true},
                                                            {.id = "bounty", .bounty = 5},
                                                            {.id = "agendado", .scheduleMinutes = 5},
                                                            {.id = "recompra", .rebuys = 1}}});
    // Taps on from the current page and joins the ids of the tournaments now listed, with a space
    // after each.
    const auto listed = [&](const Path& path) {
        for (const std::string& text : path) app.Tap(text);
        std::string ids;
        for (const TournamentDto& tournament : app.App().Lobby().TourView) ids += tournament.id + " ";
        return ids;
    };
    StartAt(app, {});
    // The sort is stable: "z" and "a" both cost 100 and keep the server's order, and "caro" at 900
    // comes last.
    EXPECT_EQ(listed(kSitGo), "z a caro ");
    EXPECT_EQ(listed({"VIP"}), "vip ");
    // A spin tournament with a bounty belongs to the spins, so it is missing from the specials
    // below.
    EXPECT_EQ(listed({"NORMAL", "VOLTAR", "POKER SPIN"}), "spin_bounty ");
    EXPECT_EQ(listed({"VOLTAR", "TORNEIOS ESPECIAIS"}), "bounty agendado recompra ");
}

TEST_F(NavigationTest, TheArrowsMoveThreeCardsUntilTheEndAndADragTakesOver) {
    TierListDto lists;
    for (int i = 0; i < 8; ++i) lists.tiers.push_back({.id = std::to_string(i), .buyIn = 100});
    app.Server.Controls.Replace("list_tables", lists);
    StartAt(app, kHoldem);
    const Node& row = app.FindNamed<ScrollView>("CardsView").Content();
    const auto after = [&](std::string_view arrow) {
        app.Tap(arrow);
        app.Wait(1);
        // The row moves left as the list scrolls, so its negated x is the distance scrolled.
        return -row.Position().x;
    };

    EXPECT_FALSE(app.SeesExactly("<"));
    // Cards are 600 apart, so three of them make 1,800.
    EXPECT_EQ(after(">"), 1800);
    // A full step would reach 3,600, but the row ends first. Eight cards take 8 * 600 - 40 + 160 =
    // 4,920, which leaves 3,000 to scroll in a view 1,920 wide.
    EXPECT_EQ(after(">"), 3000);
    EXPECT_FALSE(app.SeesExactly(">"));

    app.Tap("<");
    // The arrow has just started a glide from 3,000 towards 1,200, and the drag interrupts it. Had
    // the glide run on, the row would rest near 1,200, below the 1,300 asked for.
    app.Drag({900, 400}, {860, 400}, 0.05, 0.5);
    app.Wait(1);
    EXPECT_GT(-row.Position().x, 1300);

    app.Tap("VOLTAR");
    EXPECT_FALSE(app.SeesExactly("<"));
    app.Tap("VER MESAS");
    // Leaving the list drops the scroll position, so the cards open at the first one again.
    EXPECT_EQ(row.Position().x, 0);
}

}  // namespace
}  // namespace Devaze::Testing
