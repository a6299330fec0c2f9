/*
 * Checks when the special offer opens by itself, when a button opens it, and what keeps it shut: a
 * voluntary pause, a pause that could not be checked, an unreachable store or another offer in
 * front. The fixture starts the offers before any test starts the app. Tests move the server's
 * clock, the device's date and the app's running time separately, since the offer must follow the
 * server's day and not the device's.
 */
#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "devserver/store/OfferEvents.h"
#include "support/ExpectedLog.h"
#include "support/app/SettingsRoutes.h"
#include "support/app/ShellRoutes.h"
#include "support/app/StoreRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace StoreRoutes;
using DevServer::Calendar::kDayMs;

constexpr const char* kBlocked = "Ofertas e compras ficam bloqueadas durante a sua pausa voluntária";

struct SpecialOfferTest : testing::Test {
    // The body runs after the members below are built, so app is ready here although it is
    // declared last.
    SpecialOfferTest() { RunOffers(app); }

    // Returns a copy, which a test may alter and send back as a replaced answer without touching
    // the server's offer.
    SpecialOfferData Offer() { return app.Server.Get<DevServer::OfferEvents>().Current(); }
    /// Within two refreshes of the menu.
    bool OpensByItself() {
        // Takes 11 seconds of app time whatever the result, which matters to tests that stop close
        // to a deadline.
        app.Wait(11);
        return app.Sees(kOfferPanel);
    }
    void StartPastTheOffer() {
        app.StartLinked();
        // The offer must be free to open by itself here. Closing it uses up its one opening for
        // this server day.
        app.WaitFor(kOfferPanel);
        app.Tap("X");
    }
    // Goes round the app, which learns of the pause only when it next asks.
    void PauseOnTheServer() { app.Server.Call(app.Player(), "rg_pause", R"({"days":7,"confirm":"PAUSAR"})"); }
    void TapOfferOnHome() {
        app.Tap("Início");
        TapAndWait(app, "OFERTA");
    }

    AppDriver app;
    DevServer::TestControls& server = app.Server.Controls;
};

TEST_F(SpecialOfferTest, OpensOncePerServerDayWhateverTheDevicesDate) {
    // Leaves the server one minute before its next day, so the day can turn within the test.
    app.Server.SkipMs(DevServer::Calendar::MsToNextDay(app.Server.NowMs()) - 60'000);
    app.Time.SetUtcMs(Clock::UtcMs() + 400 * kDayMs);
    StartPastTheOffer();
    EXPECT_TRUE(app.Sees("Turbo  48h 0"));
    EXPECT_FALSE(OpensByItself());

    // From 400 days ahead, this puts the device 500 days behind where it began. A rule based on
    // the device's date would take either jump for a new day.
    app.Time.SetUtcMs(Clock::UtcMs() - 900 * kDayMs);
    app.StartLinked();
    EXPECT_FALSE(OpensByItself());

    // Stops one second before the server's day turns. The 11 seconds of the next check but one
    // then cross it.
    app.Wait(DevServer::Calendar::MsToNextDay(app.Server.NowMs()) / 1000.0 - 1);
    EXPECT_FALSE(app.Sees(kOfferPanel));
    EXPECT_TRUE(OpensByItself());
    EXPECT_EQ(CallsTo(app, "get_special_offer"), 2);
}

TEST_F(SpecialOfferTest, EitherButtonOpensItAndBuyingBringsItsBonus) {
    StartPastTheOffer();
    TapOfferOnHome();
    // Half of 130.000 is 65.000, which gives the 195.000 shown.
    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"OFERTA RELÂMPAGO", "130.000", "195.000", "+50% DE BÔNUS"}));
    app.Tap("i");
    EXPECT_TRUE(app.Sees("você recebe as 130.000 fichas do pacote mais 65.000 fichas extras"));
    app.Back();

    OpenShop(app);
    TapAndWait(app, "Turbo: Maleta com +50% de fichas  ·  termina em 59h 59m");
    EXPECT_FALSE(app.Sees("REGRAS DA OFERTA"));
    EXPECT_TRUE(app.Sees("Primeira compra? Leva mais +65.000 de bônus."));
    TapAndWait(app, "R$ 49,90");
    EXPECT_FALSE(app.Sees(kOfferPanel));
    PayInBrowser(app);
    // The pack's 130.000, the offer's 65.000 and the first purchase's 65.000 add up to 260.000.
    app.WaitFor("+260.000 FICHAS");
}

TEST_F(SpecialOfferTest, AnOfferThatEndsCannotBeBoughtAndGivesWayToTheNext) {
    // Five seconds remain, enough for the panel to open by itself and then run out while it is on
    // screen.
    app.Server.SkipMs(Offer().endsAt - app.Server.NowMs() - 5000);
    app.StartLinked();
    app.WaitFor("Esta oferta terminou.");
    EXPECT_THAT(app.VisibleTexts(), testing::Contains("0").Times(6));
    EXPECT_FALSE(app.Find("R$ 49,90").IsEnabled());

    app.Tap("X");
    app.WaitFor("FESTA DAS FICHAS");
    EXPECT_TRUE(app.Find("R$ 19,90").IsEnabled());
}

TEST_F(SpecialOfferTest, APauseThatCouldNotBeCheckedStaysUnknownUntilACheckSucceeds) {
    ExpectWarning("Oferta especial: não deu para conferir a pausa (");
    PauseOnTheServer();
    // Fails one check only. Until another succeeds, the app must neither open the offer nor claim
    // that a pause is on.
    server.Fail("get_responsible", 500, "falha", 1);
    app.StartLinked();
    EXPECT_FALSE(OpensByItself());
    TapOfferOnHome();
    EXPECT_TRUE(app.Sees("Não foi possível confirmar sua conta agora"));
    // Neither the 11 seconds nor the tap brought a second check; that comes during the next wait.
    EXPECT_EQ(CallsTo(app, "get_responsible"), 1);

    EXPECT_FALSE(OpensByItself());
    TapOfferOnHome();
    EXPECT_TRUE(app.Sees(kBlocked));
    EXPECT_EQ(CallsTo(app, "get_responsible"), 2);
}

TEST_F(SpecialOfferTest, StartingAPauseBlocksItAtOnceButNotForTheNextAccount) {
    StartPastTheOffer();
    SettingsRoutes::OpenResponsible(app);
    app.Tap("PAUSAR 7 DIAS");
    SettingsRoutes::ConfirmPause(app);
    app.Back();
    // No waiting in between: a pause started in the app has to count before any further refresh.
    TapOfferOnHome();
    EXPECT_TRUE(app.Sees(kBlocked));

    Shell::LogOut(app);
    app.Tap("Jogar como convidado");
    Shell::WaitForHome(app);
    TapOfferOnHome();
    EXPECT_TRUE(app.Sees(kOfferPanel));
}

TEST_F(SpecialOfferTest, AnAnswerFromBeforeThePauseDoesNotOpenIt) {
    for (const char* slow : {"get_responsible", "/api/config"}) {
        SCOPED_TRACE(slow);
        // The app asks while no pause is on, and the answer reaches it only after one has begun.
        // Each of the two answers is tried as the late one.
        server.Hold(slow);
        app.StartLinked();
        app.Wait(1);
        PauseOnTheServer();
        app.App().ForgetOfertaPause();
        server.Restore(slow);
        EXPECT_FALSE(OpensByItself());
        app.Quit();
        // Lets the seven-day pause run out. Otherwise the second round would start paused and
        // prove nothing about the late answer.
        app.Server.SkipMs(7 * kDayMs);
    }
}

TEST_F(SpecialOfferTest, WaitsForItsPackAndFindsItByEitherId) {
    ExpectWarning("Oferta especial: loja fora do ar (");
    SpecialOfferData offer = Offer();
    // Moves the real id into productId and leaves one that fits no pack in packageId, so only the
    // product id can find the pack.
    offer.productId = std::exchange(offer.packageId, "outro");
    offer.palette = {"", "azul", "#12", "#GGGGGG"};
    offer.symbol = "dragao";
    offer.endsAt = INT64_MAX;
    server.Replace("get_special_offer", SpecialOfferDto{offer});
    // Lasts until Restore, so the offer is known but its pack is not. Once the store answers, the
    // panel must open without a new start.
    server.Fail("/api/config");
    app.StartLinked();
    TapOfferOnHome();
    EXPECT_TRUE(app.Sees("A loja não está disponível agora"));

    server.Restore("/api/config");
    EXPECT_TRUE(OpensByItself());
    EXPECT_TRUE(app.Sees("R$ 49,90"));
}

TEST_F(SpecialOfferTest, WaitsItsTurnBehindTheLowChipsOffer) {
    app.Player().chips = 10;
    app.StartLinked();
    EXPECT_FALSE(OpensByItself());
    app.Tap("Agora não");
    // Closing the low chips offer does not bring this one up at once; it comes with a later
    // refresh of the menu.
    EXPECT_FALSE(app.Sees(kOfferPanel));
    EXPECT_TRUE(OpensByItself());
}

}  // namespace
}  // namespace Devaze::Testing
