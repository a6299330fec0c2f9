/*
 * Checks what stands between launching the app and reaching the menu: the age gate, guest entry,
 * version notices, and the welcome-back request made when the app regains focus. The tests restart
 * the app or change its stored preferences to see what is remembered between runs. They also read
 * the server's call records and the list of opened addresses, since a correct screen alone would
 * not show a request sent too early or too often.
 */
#include <gmock/gmock.h>

#include "platform/host/Frame.h"
#include "support/app/ShellRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace Shell;
using testing::ElementsAre;

constexpr const char* kForcedTitle = "ATUALIZAÇÃO OBRIGATÓRIA";
constexpr const char* kOfferTitle = "ATUALIZAÇÃO DISPONÍVEL";

struct StartTest : testing::Test {
    // Asks the panel itself instead of looking for its text, and so depends on the panel being
    // present under the canvas even while closed.
    bool TutorialIsOpen() const { return app.App().CanvasRoot().Child("TutorialPanel")->IsShown(); }

    AppDriver app;
};

TEST_F(StartTest, ANewPlayerPassesTheGateEntersAsAGuestAndComesBackAsTheSame) {
    app.Start();
    // Continuing without confirming the age must leave the gate in place, and nothing may reach
    // the network before consent.
    app.Tap("CONTINUAR");
    EXPECT_TRUE(app.Sees("ANTES DE COMEÇAR"));
    EXPECT_TRUE(app.Network.Probed.empty() && app.Network.Requests.empty());

    AcceptAge(app);
    // The test clock fixes the time down to the second; only the seven decimals may vary.
    EXPECT_THAT(Prefs().GetString("legal_ok_at"), testing::MatchesRegex(R"(2025-03-12T15:00:00\.[0-9]{7}Z)"));
    app.WaitFor(kEntryQuestion);
    // The slow reply leaves the first tap pending when the second arrives. Just one account may
    // result.
    app.Server.Controls.Delay("auth", 1, 1);
    app.Tap("Jogar como convidado");
    app.Tap("Jogar como convidado");
    app.WaitFor("Você entrou como convidado.");
    EXPECT_EQ(app.Server.Accounts.All().size(), 1);
    EXPECT_TRUE(TutorialIsOpen());
    EXPECT_EQ(Prefs().GetInt("app_opens"), 0);

    // The tutorial was left unfinished, and now waits behind the invitation to save the account.
    const std::string guest = app.App().UserId();
    app.Restart();
    app.WaitUntilStarted();
    EXPECT_EQ(app.App().UserId(), guest);
    EXPECT_EQ(Prefs().GetInt("app_opens"), 1);
    EXPECT_TRUE(app.Sees("CRIAR CONTA"));
    EXPECT_FALSE(TutorialIsOpen());
    app.Tap("Jogar como convidado");
    app.Tap("PULAR");
    EXPECT_TRUE(app.App().MenuVisible() && app.SeesExactly("10.000"));
}

TEST_F(StartTest, AMinorCanOnlyLeave) {
    app.Start();
    app.Tap("Política de Privacidade");
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre(std::string(BuildSettings::kLegalUrl) + "/privacidade"));

    app.Tap("Tenho menos de 18 anos");
    EXPECT_FALSE(app.Sees("CONTINUAR"));
    app.Tap("SAIR");
    EXPECT_TRUE(Lifecycle::QuitRequested());

    // Declining is not stored, so the gate asks again at the next start.
    app.Restart();
    EXPECT_TRUE(app.Sees("CONTINUAR"));
}

TEST_F(StartTest, TapsLandOnANarrowScreenAndBesideANotch) {
    struct Case {
        int width;
        Insets notch;
        Vec2 checkBox;
        Vec2 proceed;
    };
    for (const Case& screen :
         {Case{1440, {}, {301, 411}, {260, 273}}, Case{2400, {.left = 100}, {642, 368}, {590, 184}}}) {
        app.Quit();
        // Clearing the preferences removes the consent given for the previous screen, so the gate
        // appears again. It is done between quitting and starting.
        Prefs() = {};
        app.Start();
        // The size changes after the start, so the gate must lay itself out anew. The taps use
        // fixed coordinates and miss if the layout ignores the width or the notch.
        app.SetScreen(screen.width, 1080, screen.notch);
        app.Tap(screen.checkBox);
        app.Tap(screen.proceed);
        app.WaitFor(kEntryQuestion);
    }
}

TEST_F(StartTest, AFailedGuestEntrySaysWhyAndCanBeRepeated) {
    app.StartAtEntry();
    app.Server.Controls.Fail("auth", 500, "fora do ar", 1);
    app.Tap("Jogar como convidado");
    app.WaitFor("Não foi possível agora.");
    app.Tap("Jogar como convidado");
    WaitForHome(app);
}

TEST_F(StartTest, AnOfferedUpdateCanBePostponedUntilANewerOne) {
    StartWithVersion(app,
                     {.latestCode = 42, .latestName = "1.4", .url = "http://127.0.0.1:3000/a.apk", .notes = " X "});
    EXPECT_TRUE(app.SeesExactly("Há uma versão nova do Pindorel (1.4).\n\nNovidades: X"));
    app.Tap("BAIXAR");
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre("http://127.0.0.1:3000/a.apk"));
    app.Tap("Depois");
    EXPECT_FALSE(app.Sees(kOfferTitle));

    // Postponing applies to the version that was offered: 42 stays silent after the tap above,
    // while 43 is offered again.
    for (const auto& [latest, offered] : {std::pair{42, false}, {43, true}}) {
        StartWithVersion(app, {.latestCode = latest});
        EXPECT_EQ(app.Sees(kOfferTitle), offered) << latest;
    }
}

TEST_F(StartTest, TheCurrentBuildIsLeftInPeace) {
    StartWithVersion(app, {.latestCode = 10, .minCode = 10});
    // Proves that the version was requested, so the absence of a notice comes from the answer.
    EXPECT_EQ(app.Server.Controls.CallsTo("/api/app-version").size(), 1);
    EXPECT_FALSE(app.App().AnyOverlayOpen());
}

TEST_F(StartTest, AForcedUpdateOutlastsTheBackKeyOtherOverlaysAndASessionEnd) {
    // A minimum of 11 forces the update, whereas 10 in the test above does not. The address merely
    // begins like the server's own, so comparing prefixes would accept it; the app must open its
    // standard download instead.
    StartWithVersion(app, {.latestCode = 42, .minCode = 11, .url = "http://127.0.0.1:3000.evil.example/a.apk"});
    EXPECT_FALSE(app.Sees("Depois"));
    app.Tap("BAIXAR");
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre("http://127.0.0.1:3000/download/Pindorel.apk"));

    app.App().OpenTutorial();
    app.Back();
    EXPECT_TRUE(app.Sees(kForcedTitle));

    // Ending the session closes the tutorial but must leave the forced notice in front.
    RevokeSession(app);
    EXPECT_TRUE(app.Sees(kForcedTitle));
    EXPECT_FALSE(TutorialIsOpen());
}

TEST_F(StartTest, TheWelcomeBackGiftIsAskedForOnceAMinuteAndOnlyInTheMenu) {
    const auto asked = [&] { return app.Server.Controls.CallsTo("get_welcome_back").size(); };
    // Takes the focus away and gives it back, then leaves half a second for any request to reach
    // the server.
    const auto refocus = [&] {
        app.SetFocus(false);
        app.SetFocus(true);
        app.Wait(0.5);
    };
    app.StartLinked();
    refocus();
    EXPECT_EQ(asked(), 1);

    // The minute has now passed, so only the open rankings hold the request back.
    app.Wait(60);
    app.App().OpenRankings();
    refocus();
    app.Wait(5);
    EXPECT_EQ(asked(), 1);

    // Returning to the menu is enough to send the request that was held back, without another
    // change of focus.
    app.Tap("Fechar");
    app.Wait(0.5);
    EXPECT_EQ(asked(), 2);
}

}  // namespace
}  // namespace Devaze::Testing
