/*
 * Walks through the settings page and its panels and checks that a choice is shown, kept over a
 * restart and felt where it matters: at the table, in the sound, in text sizes and on the cards.
 * Starting the app again stands for the restart. Table effects are seen by scripting the server's
 * answer to the quick join with a prepared view. The rest covers the account card, logging out,
 * the legal and help buttons and the support address.
 */
#include <gmock/gmock.h>

#include "app/settings/SupportInfo.h"
#include "platform/gfx/DrawList.h"
#include "platform/host/Frame.h"
#include "support/app/SettingsRoutes.h"
#include "support/app/TableRig.h"
#include "support/ui/TempAssets.h"
#include "ui/Formats.h"
#include "ui/art/CardFaces.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;
using testing::ElementsAre;
using testing::EndsWith;

struct SettingsTest : testing::Test {
    // Reads the button's caption, which is what the player sees of the setting.
    std::string Shown(const std::string& row) { return SettingButton(app, row).Caption().Text(); }

    /// At a table where the player has a flush draw, is to act, and can only raise all in.
    void TakeTurn() {
        TableViewDto view = SampleTables::MyTurn(SampleTables::Flop(3));
        // The sample view has its own user ids; the app takes the turn as its own only when seat
        // and turn carry this player's id.
        view.toActUserId = view.players[0].userId = app.App().UserId();
        // With the lowest raise equal to the highest, raising can only mean all in.
        view.legal->minRaiseTo = view.legal->maxRaiseTo;
        // Has to be scripted before the seat is taken, because it answers that very request.
        app.Server.Controls.Script("quick_join").Show(view);
        SitAtPoker(app);
        app.Wait(2);
    }

    AppDriver app;
};

TEST_F(SettingsTest, EveryChoiceSurvivesARestart) {
    struct Case {
        const char* row;
        const char* before;
        int taps;
        const char* after;
    };
    const std::vector<Case> onThePage{{"Som", "MÉDIO", 3, "BAIXO"},
                                      {"Vibração", "LIGADO", 1, "DESLIGADO"},
                                      {"Dica de mãos", "LIGADO", 1, "DESLIGADO"},
                                      {"Velocidade", "NORMAL", 5, "TURBO"},
                                      {"Chat", "Chat: LIGADO", 1, "Chat: DESLIGADO"}};
    const std::vector<Case> inThePanel{{"Baralho de 4 cores", "DESLIGADO", 1, "LIGADO"},
                                       {"Modo para daltônicos", "DESLIGADO", 1, "LIGADO"},
                                       {"Tamanho", "NORMAL", 2, "MUITO GRANDE"},
                                       {"Confirmar all-in", "DESLIGADO", 1, "LIGADO"},
                                       {"Dica na mesa", "DESLIGADO", 1, "LIGADO"}};
    // Starts the app and then goes through both screens in a fixed order, so the two visits differ
    // only in what they do with a row.
    const auto visit = [&](const std::function<void(const Case&)>& each) {
        app.StartAsGuest();
        OpenSettings(app);
        std::ranges::for_each(onThePage, each);
        app.Tap("ACESSIBILIDADE");
        std::ranges::for_each(inThePanel, each);
    };

    // The first visit checks the defaults and changes them; the second only reads, after a new
    // start.
    visit([&](const Case& c) {
        EXPECT_EQ(Shown(c.row), c.before) << c.row;
        TapSetting(app, c.row, c.taps);
    });
    visit([&](const Case& c) { EXPECT_EQ(Shown(c.row), c.after) << c.row; });
}

TEST_F(SettingsTest, ASwitchOnBothScreensReadsTheSameOnEach) {
    app.StartAsGuest();
    OpenSettings(app);
    TapSetting(app, "Dica de mãos");
    app.Tap("ACESSIBILIDADE");
    // The same setting under another name, so the tap on the page has to show here.
    EXPECT_EQ(Shown("Guia de mãos"), "DESLIGADO");

    TapSetting(app, "Vibração");
    app.Tap("Fechar");
    // The page was built before the change in the panel and must catch up when the panel closes.
    EXPECT_EQ(Shown("Vibração"), "DESLIGADO");
}

TEST_F(SettingsTest, TheSoundLevelIsHeardAsItIsChosen) {
    app.StartAsGuest();
    OpenSettings(app);
    std::vector<float> volumes;
    for (int tap = 0; tap < 4; ++tap) {
        app.Sounds.Played.clear();
        TapSetting(app, "Som");
        // The button's own click comes first, at the old level.
        const bool sampled = Count(app.Sounds.Played) > (Shown("Som") == "BAIXO" ? 0 : 1);
        volumes.push_back(sampled ? app.Sounds.Played.back().volume : 0);
    }
    // Starting from MÉDIO, the four taps give high, off, low and medium.
    const auto [high, off, low, medium] = std::tie(volumes[0], volumes[1], volumes[2], volumes[3]);
    EXPECT_EQ(off, 0);
    EXPECT_TRUE(off < low && low < medium && medium < high);
}

TEST_F(SettingsTest, TheTableFollowsTheSwitches) {
    const auto observe = [&] {
        // Reset before the seat is taken, so the count belongs to this visit.
        app.Machine.Vibrations = 0;
        TakeTurn();
        const bool hint = app.Sees("flush draw"), guide = app.Sees("Dica ligada"), chat = app.SeesExactly("Chat");
        // Drops what was sent on the way to the turn, so a message found later comes from the
        // raise.
        app.Server.Controls.Messages.clear();
        app.Tap("Aumentar");
        app.Wait(0.2);
        // The last value is true when the raise was held back for confirmation. The order here is
        // the one the expectations use.
        return std::array{app.Machine.Vibrations > 0, guide, chat, hint, app.Server.Controls.Messages.empty()};
    };
    app.StartAsGuest();
    EXPECT_THAT(observe(), ElementsAre(true, true, true, false, false));
    // Kept to compare with the colour after the mode for colour-blind players is on.
    const Color usualGain = ExtraFmt::Good();

    app.Tap("Sair");
    OpenSettings(app);
    TapSetting(app, "Chat");
    app.Tap("ACESSIBILIDADE");
    for (const char* row : {"Vibração", "Guia de mãos", "Dica na mesa", "Confirmar all-in", "Modo para daltônicos"}) {
        TapSetting(app, row);
    }
    app.Tap("Fechar");
    app.Tap("Início");
    // Every value is the reverse of the first visit, because each of the six switches was tapped
    // once.
    EXPECT_THAT(observe(), ElementsAre(false, false, false, true, true));
    EXPECT_NE(ExtraFmt::Good(), usualGain);
    // The chat choice is also told to the server, unlike a purely local switch; the newest call
    // counts.
    EXPECT_EQ(app.Server.Controls.CallsTo("chat_set_pref").back().Payload, R"({"on":false})");
}

TEST_F(SettingsTest, TurboShortensTheWaitForATournamentsResult) {
    const auto wait = [&] {
        TableViewDto view = SampleTables::AsTournament(SampleTables::Showdown(3));
        // Third place brings no prize here, which gives the text waited for below.
        view.tournament->myPlace = 3;
        app.Server.Controls.Script("quick_join").Show(view);
        SitAtPoker(app);
        // Timed from the seat, so starting the app and finding the table do not enter the
        // comparison.
        const double seatedAt = Clock::Now();
        app.WaitFor("Sem prêmio desta vez");
        return Clock::Now() - seatedAt;
    };
    app.StartAsGuest();
    const double normal = wait();

    app.StartAsGuest();
    OpenSettings(app);
    TapSetting(app, "Velocidade", 2);
    app.Tap("Início");
    // A clear margin: the wait must lose more than a quarter, so small differences in timing do
    // not pass.
    EXPECT_LT(wait(), 0.75 * normal);
}

TEST_F(SettingsTest, TheTextSizeReachesThePresetPicker) {
    const auto noteSize = [&] {
        // Starts afresh on each call, so the second measurement also shows that the size was kept.
        app.StartAsGuest();
        app.Tap("ESCOLHER MESA");
        const int size = app.FindLabel(Campos::Todos().front().Descricao).FontSize();
        app.Tap("Fechar");
        return size;
    };
    const int normal = noteSize();
    OpenAccessibility(app);
    TapSetting(app, "Tamanho");
    EXPECT_GT(noteSize(), normal);
}

TEST_F(SettingsTest, TheFourColourDeckRedrawsThePreviewAndLeavesTheLobbyItsCards) {
    app.StartAsGuest();
    // A weak pointer keeps nothing alive, so it tells whether the lobby still holds its texture.
    const std::weak_ptr<const Texture> lobbyAce = ProcTex::CardFace("As");
    OpenAccessibility(app);
    const auto ink = [&](std::string_view rank) { return app.FindLabel(rank).GetColor(); };
    // Before the switch these two cards of the preview share one ink.
    EXPECT_EQ(ink("Q"), ink("A"));

    TapSetting(app, "Baralho de 4 cores");
    EXPECT_NE(ink("Q"), ink("A"));
    EXPECT_NE(ink("J"), ink("K"));

    app.Tap("Fechar");
    app.Tap("Início");
    DrawList picture;
    // Drawing the lobby after the change must work with the card textures it already holds.
    EXPECT_TRUE(Frame::Draw(picture));
    EXPECT_NE(lobbyAce.lock(), nullptr);
    // The old texture lives on in the lobby, while a new request for the same card gets another
    // one.
    EXPECT_NE(lobbyAce.lock(), ProcTex::CardFace("As"));
}

TEST_F(SettingsTest, TheAccountCardShowsAnAddressAsItIs) {
    app.StartAsGuest();
    // Set on the server's account before the settings open. The tags must appear as letters and
    // not as bold text.
    app.Player().email = "<b>ana</b>@example.com";
    app.Tap("Ajustes");
    app.WaitFor("Conectado como\n<b>ana</b>@example.com\nID da conta: " + app.App().UserId());
    EXPECT_FALSE(app.Sees("Já tenho conta"));
}

TEST_F(SettingsTest, LoggingOutTakesTwoTapsWithinFourSeconds) {
    app.StartLinked();
    OpenSettings(app);
    app.Tap("Sair da conta");
    app.Wait(3.5);
    // The first tap only arms the button, which stays armed at 3.5 seconds.
    EXPECT_TRUE(app.Sees("Toque de novo"));
    app.Wait(1);
    // After 4.5 seconds the button has fallen back to its first label, so this tap arms it again
    // and does not log out.
    app.Tap("Sair da conta");
    app.Wait(1);
    EXPECT_TRUE(app.App().IsConnected());

    // Comes about a second after the arming tap, well within the four.
    app.Tap("Toque de novo");
    app.WaitFor("Você saiu da conta");
}

TEST_F(SettingsTest, TheAboutCardOpensTheLegalPagesAndAPhoneWithoutRemindersHasNoShortcutToThem) {
    // Set before the start, so that the app builds its settings page for this platform.
    app.Machine.Facts.platform = "iOS";
    app.StartAsGuest();
    OpenSettings(app);
    app.Tap("Termos de uso");
    app.Tap("Privacidade");
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre(EndsWith("/termos"), EndsWith("/privacidade")));

    EXPECT_FALSE(app.Sees("NOTIFICAÇÕES"));
    // The width is that of the row without the notifications button.
    EXPECT_EQ(app.Find("JOGO RESPONSÁVEL").Width(), 382.5f);
}

TEST_F(SettingsTest, TheHelpButtonsCloseTheirPanelAndOpenTheTutorialOrTheRankings) {
    app.StartAsGuest();
    // Reads the overlay's active flag by name, which tells a closed panel from one that is merely
    // covered.
    const auto shows = [&](std::string_view overlay) { return app.App().CanvasRoot().Child(overlay)->IsActive(); };
    OpenAccessibility(app);
    app.Tap("Ranking das mãos");
    EXPECT_TRUE(shows("HandRankingsPanel"));
    EXPECT_FALSE(shows("AccessibilityPanel"));
    // Closes the rankings before the next panel is opened.
    app.Back();

    OpenResponsible(app);
    app.Tap("AJUDA");
    EXPECT_TRUE(app.Sees("1. O objetivo"));
    EXPECT_TRUE(shows("TutorialPanel"));
}

TEST(SettingsTestSupport, AShippedAddressMustLookLikeOne) {
    const std::string builtIn = BuildSettings::kSupportEmail;
    // 119 characters, the longest that is accepted; one more falls back to the built-in address.
    // It has no dot after the at sign, so "a@b" is refused for being too short.
    const std::string longest = std::string(117, 'a') + "@b";
    const std::pair<std::string, std::string> cases[] = {{" ajuda@casa.example\n", "ajuda@casa.example"},
                                                         {longest, longest},
                                                         {longest + "c", builtIn},
                                                         {"a@b", builtIn},
                                                         {"sem arroba", builtIn},
                                                         {"<b>a@casa.example", builtIn}};
    for (const auto& [shipped, expected] : cases) {
        // Made anew in each round, so one case's file cannot serve the next.
        const TempAssets assets;
        assets.AddText("SupportEmail", shipped);
        EXPECT_EQ(SupportInfo::SupportEmail(), expected);
    }
}

}  // namespace
}  // namespace Devaze::Testing
