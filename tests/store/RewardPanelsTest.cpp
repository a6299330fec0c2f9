/*
 * Checks the panels that give rewards: the welcome gift for returning players, the achievements
 * and the sticker album. Each claim is tested for paying once even when tapped twice, for updating
 * both the server's wallet and the header, and for what remains on screen after a failure or a
 * refusal. Made-up replies cover sorting, very long lists and odd album pages. The last test makes
 * sure that an album does not pass from one account to the next.
 */
#include <climits>

#include <gmock/gmock.h>

#include "devserver/player/Items.h"
#include "support/ExpectedLog.h"
#include "support/app/RewardRoutes.h"
#include "support/app/ShellRoutes.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

using namespace RewardRoutes;
using testing::ElementsAre;

class RewardPanelsTest : public testing::Test {
protected:
    /// Taps twice while the server is slow, and expects one claim, that toast, and that gain in wallet and header.
    void ExpectClaim(const std::function<void()>& tap, const std::string& procedure, std::string_view toast, int gain) {
        // Both figures are read before the first tap: the gain counts from the present wallet, and
        // an earlier attempt may already have called the procedure.
        const int expected = app.Player().chips + gain;
        const size_t callsBefore = app.Server.Controls.CallsTo(procedure).size();
        // Keeps the first claim pending for a second, so the second tap really meets a busy panel.
        app.Server.Controls.Delay(procedure, 1);
        tap();
        tap();
        app.WaitFor(toast);
        EXPECT_EQ(app.Server.Controls.CallsTo(procedure).size(), callsBefore + 1);
        EXPECT_EQ(app.Player().chips, expected);
        EXPECT_EQ(HeaderChips(app), PageStyle::Chips(expected));
    }
    auto TapOn(std::string text) {
        // The text is captured by value because the lambda runs later, inside ExpectClaim.
        return [this, text] { app.Tap(text); };
    }
    void FailOnce(const std::string& procedure, const std::string& warning) {
        // The last argument limits the failure to one call, so the retry that follows reaches the
        // server.
        app.Server.Controls.Fail(procedure, 500, "falha simulada", 1);
        ExpectWarning(warning);
    }
    DevServer::Items& Items() { return app.Server.Get<DevServer::Items>(); }

    AppDriver app;
};

TEST_F(RewardPanelsTest, TheWelcomeGiftWaitsUntilItIsClaimedOnce) {
    ComeBackAfter(app, 9);
    app.WaitFor("Faz 9 dias que você não aparece.");
    EXPECT_TRUE(app.Sees("Ingresso Sit & Go Prata"));
    // Putting the gift off must not use it up: the next start offers it again.
    app.Tap("Depois");

    app.StartLinked();
    FailOnce("claim_welcome_back", "Falha ao resgatar o bem-vindo de volta: ");
    app.Tap("RESGATAR");
    app.WaitFor("Não foi possível resgatar agora");
    ExpectClaim(TapOn("RESGATAR"), "claim_welcome_back", "Bem-vindo de volta! +5.000 fichas, +300 XP e 1 ingresso",
                5000);
    EXPECT_FALSE(app.App().AnyOverlayOpen());
    // Waits instead of checking at once, since the ticket count may reach the app after the toast.
    app.WaitUntil([] { return Collection::Tickets("prata") == 1; });

    app.StartLinked();
    app.Wait(1);
    EXPECT_FALSE(app.Sees("BEM-VINDO DE VOLTA"));
}

TEST_F(RewardPanelsTest, ARefusedWelcomeGiftClosesWithTheReason) {
    // The offer is made up and the server holds no gift for this player, so the claim is refused.
    // One day also tests the singular, and the ticket's name a capital letter outside ASCII.
    app.Server.Controls.Replace("get_welcome_back", WelcomeBackDto{true, 1, {.ticket = "ébano"}});
    app.StartLinked();
    app.WaitFor("Faz 1 dia que");
    EXPECT_TRUE(app.Sees("Ingresso Sit & Go Ébano"));
    app.Tap("RESGATAR");
    app.WaitFor("Não há presente esperando por você.");
    EXPECT_FALSE(app.App().AnyOverlayOpen());
}

TEST_F(RewardPanelsTest, AchievementsAreSeenAndClaimedSinglyOrAllAtOnce) {
    WinHands(app, 250);
    app.StartAsGuest();
    app.Tap("SOCIAL");
    app.WaitFor("Novas conquistas!");
    OpenAchievements(app);
    EXPECT_TRUE(app.SeesExactly("0 de 11 resgatadas  ·  4 prontas para resgatar"));
    EXPECT_TRUE(app.Sees("Título Tubarão"));

    // Four rows carry the same button, so it is found by the title beside it.
    ExpectClaim([&] { app.TapNear("RESGATAR", "Aquecimento"); }, "claim_achievement",
                "Conquista resgatada: +500 fichas  ·  +50 XP", 500);
    // The three achievements left are paid by a single call, which ExpectClaim counts.
    ExpectClaim(TapOn("RESGATAR TUDO"), "claim_achievement", "+12.300 fichas", 12'300);
    EXPECT_TRUE(app.SeesExactly("4 de 11 resgatadas"));
    EXPECT_FALSE(app.Sees("RESGATAR"));
    EXPECT_TRUE(Items().Owns(app.Player(), "title", "tubarao"));

    app.Back();
    EXPECT_FALSE(app.Sees("Novas conquistas!"));
    OpenAchievements(app);
    // Opening the panel twice reports the achievements as seen just once, as nothing new came in
    // between.
    EXPECT_EQ(app.Server.Controls.CallsTo("see_achievements").size(), 1);
}

TEST_F(RewardPanelsTest, AchievementsAreSortedAndSurviveFailures) {
    // The title doubles as the id, and its leading # lets the test pick the titles out of the
    // visible texts.
    const auto goal = [](const char* title, const char* status, int progress, int target) {
        return AchievementDto{.id = title, .title = title, .target = target, .progress = progress, .status = status};
    };
    app.StartAsGuest();
    FailOnce("get_achievements", "Falha ao carregar as conquistas: ");
    OpenAchievements(app);
    EXPECT_TRUE(app.Sees("Não foi possível carregar agora"));
    app.Back();

    app.Server.Controls.Replace(
        "get_achievements",
        AchievementsDto{.list = {goal("#feita", "claimed", 1, 1), goal("#longe", "locked", 90, 1000),
                                 goal("#torta", "locked", INT_MIN, 0), goal("#perto", "locked", 4, 5),
                                 goal("#pronta", "ready", 1, 1)},
                        .ready = 1});
    OpenAchievements(app);
    std::vector<std::string> titles = app.VisibleTexts();
    std::erase_if(titles, [](const std::string& text) { return !text.starts_with('#'); });
    // Ready comes first and claimed last. Between them the locked ones go by share done: 4 of 5 is
    // 80%, 90 of 1000 is 9%, and a target of 0 counts as nothing done without a division by zero.
    EXPECT_THAT(titles, ElementsAre("#pronta", "#perto", "#longe", "#torta", "#feita"));
    EXPECT_TRUE(app.Sees("1 pronta para resgatar"));

    FailOnce("claim_achievement", "Falha ao resgatar conquista: ");
    app.Tap("RESGATAR");
    app.WaitFor("Não foi possível resgatar agora");
    app.Tap("RESGATAR");
    // The retry reaches the real server, where nothing is ready; its refusal brings the true list,
    // which replaces the made-up five.
    app.WaitFor("Não há conquista pronta para resgatar.");
    EXPECT_TRUE(app.Sees("0 de 11 resgatadas")) << "the refusal's own list";
}

TEST_F(RewardPanelsTest, AchievementsFarBeyondTheBoundBuildOnlyItsRowsReadyOnesFirst) {
    std::string list = "[";
    // The one ready entry comes after 100,000 empty ones, so it shows only if sorting happens
    // before the list is cut to its bound.
    for (int i = 0; i < 100'000; ++i) list += "{},";
    app.Server.Controls.Replace("get_achievements",
                                R"({"ready":1,"list":)" + list + R"({"title":"#pronta","status":"ready"}]})");
    app.StartAsGuest();
    OpenAchievements(app);
    EXPECT_THAT(app.ListRows(), ElementsAre(ShownRows::kMost));
    EXPECT_TRUE(app.Sees("#pronta"));
}

TEST_F(RewardPanelsTest, ANewStickerMarksTheTileOrAppearsInTheOpenAlbum) {
    app.StartAsGuest();
    app.Tap("SOCIAL");
    GiveStickers(app, 0, 1);
    app.WaitFor("Nova figurinha: Flush! Veja no Álbum.");
    EXPECT_TRUE(app.Sees("Novidades na coleção!"));

    OpenAlbum(app);
    EXPECT_TRUE(app.SeesExactly("Grandes mãos  ·  1 de 6"));
    EXPECT_FALSE(app.Sees("A-5"));
    // The first sticker is given again along with a second one: the page counts two different
    // stickers, and the repeated one shows x2.
    GiveStickers(app, 0, 2);
    app.WaitFor("Grandes mãos  ·  2 de 6");
    EXPECT_TRUE(app.SeesExactly("A-5"));
    EXPECT_TRUE(app.SeesExactly("x2"));

    // Having seen the album clears the mark on the tile.
    app.Back();
    EXPECT_FALSE(app.Sees("Novidades na coleção!"));
}

TEST_F(RewardPanelsTest, AlbumPagesAndTheWholeAlbumPayOnce) {
    for (const int page : {0, 1, 2}) GiveStickers(app, page);
    app.StartAsGuest();
    OpenAlbum(app);
    // The "!" marks a page that is complete but unclaimed; after the claim a "✓" takes its place.
    app.Tap("2 · Histórias de mesa  !");
    FailOnce("claim_album", "Falha ao resgatar a página do álbum: ");
    app.Tap("RESGATAR PÁGINA");
    app.WaitFor("Não foi possível resgatar agora");
    ExpectClaim(TapOn("RESGATAR PÁGINA"), "claim_album", "Página resgatada! +10.000 fichas", 10'000);
    EXPECT_TRUE(app.Sees("2 · Histórias de mesa  ✓"));
    EXPECT_TRUE(app.Sees("Prêmio já resgatado"));

    // The album's prize does not depend on the pages' prizes: page 1 is still unclaimed here and
    // is used below.
    ExpectClaim(TapOn("RESGATAR ÁLBUM"), "claim_album", "Álbum completo! +100.000 fichas e o título Colecionador",
                100'000);
    EXPECT_TRUE(app.SeesExactly("18 de 18 figurinhas  ·  Álbum completo resgatado!"));
    EXPECT_FALSE(app.Sees("RESGATAR"));
    EXPECT_TRUE(Items().Owns(app.Player(), "frame", "album_ouro"));

    app.Tap("1 · Grandes mãos");
    // Goes straight to the server, so the app still shows a button for a prize that is gone. The
    // refusal must remove it.
    app.Server.Call(app.Player(), "claim_album", R"({"page":1})");  // on another device
    app.Tap("RESGATAR PÁGINA");
    app.WaitFor("Este prêmio já foi resgatado.");
    EXPECT_FALSE(app.Sees("RESGATAR"));
}

TEST_F(RewardPanelsTest, AnAlbumOfAnyShapeIsShown) {
    AlbumDto album{.pages = std::vector<AlbumPageDto>(5, {.name = "Vazia"})};
    album.pages[3] = {.name = "Cheia", .reward{"", "Rei", 500, "ouro"}, .complete = true};
    // Three stickers with a count and, after the resize, five without give "3 de 8". The texts
    // below check the initials and rarities, including capitals outside ASCII.
    album.pages[3].stickers = {{"Royal_flush", "", "LEGENDARY", 1}, {"ébano", "", "única", 1}, {"", "", "", INT_MAX}};
    album.pages[3].stickers.resize(8);
    app.Server.Controls.Replace("get_album", album);
    app.StartAsGuest();
    OpenAlbum(app);
    app.Tap("4 · Cheia");
    for (const char* text :
         {"Cheia  ·  3 de 8", "Prêmio: título Rei + moldura + 500 fichas", "R", "LENDÁRIA", "É", "ÚNICA"}) {
        EXPECT_TRUE(app.SeesExactly(text)) << text;
    }

    // A page without a number is claimed by its place, and a reply without pages reloads the album.
    app.Server.Controls.Replace("claim_album", "{}");
    // Must be in place before the tap, because the claim's empty reply is what makes the panel
    // load the album again.
    app.Server.Controls.Replace("get_album", AlbumDto{.pages = {{.name = "Só"}}});
    app.Tap("RESGATAR PÁGINA");
    app.WaitFor("Só  ·  0 de 0");
    // The page has index 3 and no number of its own, so its place, 3 + 1, is sent.
    EXPECT_EQ(app.Server.Controls.CallsTo("claim_album").at(0).Payload, R"({"page":4})");
    EXPECT_FALSE(app.Sees("Cheia"));

    app.Back();
    app.Server.Controls.Replace("get_album", "{}");
    OpenAlbum(app);
    EXPECT_TRUE(app.Sees("0 de 0 figurinhas"));
}

TEST_F(RewardPanelsTest, TheAlbumEndsWithTheAccount) {
    GiveStickers(app, 1);
    app.StartLinked();
    OpenAlbum(app);
    // Leaves the first account with a loaded album and a chosen page, the state that must not
    // carry over.
    app.Tap("2 · Histórias de mesa  !");
    app.Back();
    Shell::LogOut(app);
    app.Tap("Jogar como convidado");
    app.WaitUntil([&] { return app.App().IsConnected(); });
    app.Wait(1);
    app.App().CloseAccountPanel();

    // With the new account's album held back, the page tabs must work without it, and a count of
    // stickers could only be the old one.
    app.Server.Controls.Hold("get_album");
    OpenAlbum(app);
    app.Tap("Página 3");
    EXPECT_FALSE(app.Sees("figurinhas")) << "the other account's album";
    app.Server.Controls.Restore("get_album");
    app.WaitFor("0 de 18 figurinhas");
}

}  // namespace
}  // namespace Devaze::Testing
