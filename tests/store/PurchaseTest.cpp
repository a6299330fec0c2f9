/*
 * Checks buying chips: the account needed first, the store page opened in the browser, and how the
 * app learns that the chips have come. A delivery is celebrated when the server's notice arrives;
 * without one, a watch started by the purchase compares balances when the app regains focus and
 * shows a toast. The later tests cover the end of that watch, an account that cannot be read, and
 * the offer made to players low on chips.
 */
#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/ShellRoutes.h"
#include "support/app/StoreRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace StoreRoutes;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kFirstPack = "R$ 4,90";
constexpr const char* kReceived = "Compra recebida";

struct PurchaseTest : testing::Test {
    // Leaves the app with the browser page opened and the watch running, but nothing paid.
    void StartBuying() {
        app.StartLinked();
        OpenShop(app);
        TapAndWait(app, kFirstPack);
    }
    /// Chips that come without a notice, and the return from the browser.
    void ComeBackWith(int chips) {
        app.Player().Credit(chips);
        app.SetFocus(false);
        app.SetFocus(true);
        app.Wait(0.5);
    }

    AppDriver app;
    // A reference into app, which must therefore be declared first.
    DevServer::TestControls& server = app.Server.Controls;
};

TEST_F(PurchaseTest, AGuestSavesTheAccountFirstAndThenBuys) {
    // The id holds characters with a meaning of their own in a URL. Each must be escaped, and ç
    // becomes two escapes because it is two bytes in UTF-8.
    Store(app).packages[0].id = "fichas & cia/ç";
    app.StartAsGuest();
    OpenShop(app);
    TapAndWait(app, kFirstPack);
    EXPECT_TRUE(app.Sees("Para comprar, salve seu progresso com e-mail e senha"));
    EXPECT_THAT(app.Machine.OpenedUrls, IsEmpty());

    Shell::FillForm(app, AppDriver::kEmail, AppDriver::kPassword, AppDriver::kPassword);
    app.Tap("Salvar");
    Shell::WaitForHome(app);
    // Saving the account does not resume the purchase; the player has to tap the pack again.
    OpenShop(app);
    TapAndWait(app, kFirstPack);
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre("http://127.0.0.1:3000/?pacote=fichas%20%26%20cia%2F%C3%A7"));
}

TEST_F(PurchaseTest, ADeliveredPurchaseIsCelebratedForSixSecondsAndNotToasted) {
    StartBuying();
    PayInBrowser(app);
    app.Wait(1);
    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"+15.000 FICHAS", "As fichas já estão na sua carteira"}));
    EXPECT_FALSE(app.Sees(kReceived));
    const auto rain = [&] { return app.FindNamed("Rain").Children(); };
    const auto isFalling = [&](const auto& chip) { return app.Sees(*chip); };
    EXPECT_GT(std::ranges::count_if(rain(), isFalling), 5);

    app.Wait(4.5);
    // The chips have stopped falling 5.5 seconds in, while the panel itself still has up to a
    // second to go.
    EXPECT_EQ(std::ranges::count_if(rain(), isFalling), 0);
    app.WaitUntilGone("COMPRA ENTREGUE", 1);
    EXPECT_TRUE(ShowsBalance(app, 25'000));
}

TEST_F(PurchaseTest, WithoutTheNoticeTheWatchToastsOnceThePacksChipsHaveCome) {
    StartBuying();
    // One chip short of the pack's 10,000, so the watch must keep waiting. The next 5001 pass the
    // mark, and the toast names the pack's 10,000, not the 15,000 that came.
    ComeBackWith(9999);
    EXPECT_FALSE(app.Sees(kReceived));
    ComeBackWith(5001);
    EXPECT_TRUE(app.SeesExactly("Compra recebida: +10.000 fichas!"));
    app.Wait(4);
    // As large as the pack once more, but the watch ended with its toast.
    ComeBackWith(10'000);
    EXPECT_FALSE(app.Sees(kReceived));
}

TEST_F(PurchaseTest, TheWatchEndsAfterTenMinutes) {
    StartBuying();
    // Six seconds past the ten minutes, so the chips credited next arrive without a watch.
    app.Wait(606);
    app.Player().Credit(10'000);
    OpenShop(app);
    EXPECT_TRUE(ShowsBalance(app, 20'000));
    EXPECT_FALSE(app.Sees(kReceived));
}

TEST_F(PurchaseTest, TheWatchEndsWithTheAccount) {
    PokerClient& rich = app.AddPlayer();
    app.Link(rich, "bia@example.com");
    // Far more than the pack above the first balance; a watch that outlived the account would take
    // the difference for a delivery.
    app.AccountOf(rich).chips = 900'000;
    StartBuying();
    Shell::LogOut(app);

    app.Tap("Entrar com e-mail");
    Shell::FillForm(app, "bia@example.com", AppDriver::kPassword);
    app.Tap("Entrar");
    app.WaitFor("900.000");
    EXPECT_FALSE(app.Sees(kReceived));
}

TEST_F(PurchaseTest, NoPageOpensWhileTheAccountCannotBeRead) {
    ExpectWarning("Falha ao ler a conta: ");
    app.StartLinked();
    server.Fail("account");
    // Refreshing while the call fails leaves the app without a confirmed account, which is the
    // state the purchase must refuse.
    app.Await(app.App().RefreshAccountAsync());
    OpenShop(app);
    TapAndWait(app, kFirstPack);
    EXPECT_TRUE(app.Sees("Não foi possível confirmar sua conta agora"));
    EXPECT_THAT(app.Machine.OpenedUrls, IsEmpty());

    server.Restore("account");
    TapAndWait(app, kFirstPack);
    EXPECT_EQ(app.Machine.OpenedUrls.size(), 1);
}

TEST_F(PurchaseTest, TheLowChipsOfferComesOnceInARunBelowAThousand) {
    app.Player().chips = 1000;
    app.StartLinked();
    app.Wait(6);
    EXPECT_FALSE(app.Sees(kLowChipsPanel));

    // The limit itself, 1000, brought no offer; one chip less does.
    app.Player().chips = 999;
    app.WaitFor(kLowChipsPanel);
    TapAndWait(app, "PEGAR FICHAS DE SOCORRO GRÁTIS");
    EXPECT_TRUE(ShowsBalance(app, 2999));
    // Low again within the same run, which must not bring a second offer.
    app.Player().chips = 0;
    app.Wait(12);
    EXPECT_FALSE(app.Sees(kLowChipsPanel));

    // The deal's 2000 on top of the pack's 10,000 give the 12,000 in the offer. The free chips
    // were taken above, so this one is without them.
    Store(app).packages[0].dealBonus = 2000;
    app.StartLinked();
    app.WaitFor(kLowChipsPanel);
    EXPECT_THAT(app.VisibleTexts(),
                testing::IsSupersetOf({"12.000 FICHAS", "por R$ 4,90",
                                       "+2.000 da oferta do dia  ·  primeira compra? leva +5.000 de bônus"}));
    EXPECT_FALSE(app.Sees("SOCORRO"));
    TapAndWait(app, "COMPRAR");
    EXPECT_THAT(app.Machine.OpenedUrls, ElementsAre(testing::EndsWith("=punhado")));
}

TEST_F(PurchaseTest, WhatAnOfferFetchedServesThePassAndTheShop) {
    app.Player().chips = 10;
    app.StartLinked();
    app.Tap("Agora não");
    OpenPass(app);
    EXPECT_TRUE(app.Sees("DESBLOQUEAR PREMIUM  ·  R$ 19,90"));
    OpenShop(app);
    EXPECT_TRUE(app.Sees("VER O PASSE  ·  R$ 19,90"));
    // The offer, the pass and the shop share one fetched price list.
    EXPECT_EQ(CallsTo(app, "/api/config"), 1);
}

}  // namespace
}  // namespace Devaze::Testing
