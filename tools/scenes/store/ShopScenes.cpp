/*
 * Takes the store, the season pass and the offers through working, switched-off and failing
 * states. Server state comes first: streaks, offers, experience, chips or a failing call. Then the
 * app starts, as a guest or as a linked player, and a route opens the panel. Scenes about offers
 * share StartAtOffer, which ends with the offer panel open, so a scene that wants what lies behind
 * it taps "X" first.
 */
#include "devserver/store/OfferEvents.h"
#include "devserver/store/SeasonPass.h"
#include "support/ExpectedLog.h"
#include "support/app/StoreRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace StoreRoutes;

void StartAtOffer(AppDriver& app) {
    // Offers must be running before the start, because the wait below counts on the panel opening
    // without a tap.
    RunOffers(app);
    app.StartLinked();
    app.WaitFor(kOfferPanel);
}

const Scene shop("store/shop", [](AppDriver& app) {
    KeepStreak(app, 3);
    StartAtOffer(app);
    app.Tap("X");
    OpenShop(app);
});

const Scene shopOff("store/shop-off", [](AppDriver& app) {
    TurnStoreOff(app);
    KeepStreak(app, 6);
    app.StartAsGuest();
    OpenShop(app);
    TapAndWait(app, "RESGATAR +");
});

const Scene shopFailing("store/shop-failing", [](AppDriver& app) {
    // The failure below makes the app log this warning, so it is announced as expected before
    // anything can raise it.
    AllowWarning("loja respondeu 500");
    app.Server.Controls.Fail("/api/config");
    app.Player().chips = 300;
    app.StartAsGuest();
    OpenShop(app);
});

// Cells that are claimed, ready, behind the paywall and locked; missions claimed, ready and under way.
const Scene pass("store/pass", [](AppDriver& app) {
    WinHands(app, 42);
    app.StartAsGuest();
    OpenPass(app);
    app.TapNear("RESGATAR", "Jogue 10 mãos");
    app.Wait(0.3);
    app.Tap(PassCellAt(app, 4, false));
    app.Wait(4);
});

const Scene premiumPass("store/pass-premium", [](AppDriver& app) {
    // Experience and the premium unlock are set before the start, so the pass loads with the cell
    // tapped below within reach.
    app.Player().xp = 26'500;
    app.Server.Get<DevServer::SeasonPass>().UnlockPremium(app.Player());
    app.StartLinked();
    OpenPass(app);
    app.Tap(PassCellAt(app, 22, true));
    app.Wait(0.3);
});

const Scene passFailing("store/pass-failing", [](AppDriver& app) {
    AllowWarning("Falha ao carregar o passe");
    app.Server.Controls.Fail("get_pass");
    TurnStoreOff(app);
    app.StartAsGuest();
    OpenPass(app);
});

const Scene offer("store/offer", [](AppDriver& app) { StartAtOffer(app); });

const Scene chipsOffer("store/offer-chips", [](AppDriver& app) {
    RunOffers(app);
    // Moves the server's clock to the exact end of the current offer: with an end at 5000 and the
    // time at 2000 it skips 3000. The offers have to run before this line, or there is no current
    // one to measure; the app then starts on what follows.
    app.Server.SkipMs(app.Server.Get<DevServer::OfferEvents>().Current().endsAt - app.Server.NowMs());
    StartAtOffer(app);
});

const Scene offerRules("store/offer-rules", [](AppDriver& app) {
    StartAtOffer(app);
    app.Tap("i");
});

const Scene offerButton("store/offer-button", [](AppDriver& app) {
    StartAtOffer(app);
    TapAndWait(app, "X");
});

const Scene lowChips("store/low-chips", [](AppDriver& app) {
    // Few chips at the start are what brings up the panel; no tap opens it.
    app.Player().chips = 300;
    app.StartAsGuest();
    app.WaitFor(kLowChipsPanel);
});

const Scene celebration("store/celebration", [](AppDriver& app) {
    app.StartLinked();
    OpenShop(app);
    TapAndWait(app, "R$ 49,90");
    PayInBrowser(app);
    app.Wait(1.5);
});

}  // namespace
}  // namespace Devaze::Testing
