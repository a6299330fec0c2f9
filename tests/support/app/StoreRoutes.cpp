/*
 * Arranges the shop, the offers and the player's progress directly on the development server, then
 * opens the pages in the app and reads what they show. Arranging goes through server objects,
 * looking through named nodes of the interface. A purchase crosses both: the app opens a page, and
 * the test posts the buyer's login to it.
 */
#include "support/app/StoreRoutes.h"

#include "devserver/core/Calendar.h"
#include "devserver/store/OfferEvents.h"
#include "devserver/web/WebDocuments.h"
#include "support/app/ShellRoutes.h"
#include "ui/Formats.h"

namespace Devaze::Testing::StoreRoutes {

StoreConfigDto& Store(AppDriver& app) {
    return app.Server.Get<DevServer::WebDocuments>().Store;
}

void TurnStoreOff(AppDriver& app) {
    Shell::Configure(app, "StoreDefaults", "off");
}

void RunOffers(AppDriver& app) {
    app.Server.Get<DevServer::OfferEvents>().Running = true;
}

void WinHands(AppDriver& app, int hands) {
    // Raises the event that a finished hand raises, so no hand is played.
    for (int i = 0; i < hands; ++i) app.Server.HandFinished.Raise(app.Player(), {.Won = true});
}

void KeepStreak(AppDriver& app, int days) {
    // Each round claims and then moves the server's clock a day on. With 3 days the claims fall on
    // days 0, 1 and 2, and the clock stops on day 3 with that day's bonus unclaimed.
    for (int i = 0; i < days; ++i) {
        app.Server.Call(app.Player(), "claim_daily");
        app.Server.SkipMs(DevServer::Calendar::kDayMs);
    }
}

void OpenShop(AppDriver& app) {
    TapAndWait(app, "Loja");
}

void OpenPass(AppDriver& app) {
    TapAndWait(app, "Passe");
}

void TapAndWait(AppDriver& app, std::string_view text) {
    app.Tap(text);
    app.Wait(0.3);
}

Button& PassCellAt(AppDriver& app, int level, bool premium) {
    // Levels count from 1 and the columns from 0, so level 1 is the first column. The level must
    // be at least 1 and within the track.
    const Node& column = *app.FindNamed("Track").Child("Content")->Children()[level - 1];
    return dynamic_cast<Button&>(*column.Child(premium ? "PremiumCell" : "FreeCell"));
}

void PayInBrowser(AppDriver& app) {
    // Checked first, since the address below is taken from the end of that list.
    if (app.Machine.OpenedUrls.empty()) app.Fail("The app opened no page");
    // The address is encoded because it stands in a form body. The password goes in as it is, so
    // it must hold no character that such a body reserves.
    const std::string login = "email=" + Text::PercentEncode(AppDriver::kEmail) + "&senha=" + AppDriver::kPassword;
    const HttpResponse page =
        app.Await(Wire::FetchAsync({.method = "POST", .url = app.Machine.OpenedUrls.back(), .body = login}));
    if (!page.Succeeded()) app.Fail("The store refused: " + page.body);
}

bool ShowsBalance(const AppDriver& app, int chips) {
    // Compares the formatted text, so the amount must be written just as the page style writes it.
    return app.FindNamed("ChipsPill").Find<Label>()->Text() == PageStyle::Chips(chips);
}

bool HasBadge(const AppDriver& app, MenuTab tab) {
    return app.FindNamed("Tab" + std::to_string(tab)).Child("Dot")->IsShown();
}

int CallsTo(const AppDriver& app, const std::string& name) {
    return Count(app.Server.Controls.CallsTo(name));
}

}  // namespace Devaze::Testing::StoreRoutes
