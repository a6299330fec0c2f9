#pragma once

#include "net/records/StoreRecords.h"
#include "support/app/AppDriver.h"

/// Ways through the shop, the pass and the offers.
namespace Devaze::Testing::StoreRoutes {

inline constexpr const char* kOfferPanel = "TERMINA EM";
inline constexpr const char* kLowChipsPanel = "SUAS FICHAS ESTÃO ACABANDO";

// Arranging

/// What the web host serves.
StoreConfigDto& Store(AppDriver& app);
void TurnStoreOff(AppDriver& app);
void RunOffers(AppDriver& app);
/// The server counts that many won hands of poker, each worth 25 XP.
void WinHands(AppDriver& app, int hands);
/// The player took the daily bonus on each of that many days before today.
void KeepStreak(AppDriver& app, int days);

// From the menu. Both give the page's loads time to end.
void OpenShop(AppDriver& app);
void OpenPass(AppDriver& app);

/// Taps, and gives the server time to answer.
void TapAndWait(AppDriver& app, std::string_view text);
/// The cell of a level on the pass page.
Button& PassCellAt(AppDriver& app, int level, bool premium);
/// As the buyer in the browser: signs in on the page that the app opened last, and pays.
void PayInBrowser(AppDriver& app);

// Looking

bool ShowsBalance(const AppDriver& app, int chips);
bool HasBadge(const AppDriver& app, MenuTab tab);
int CallsTo(const AppDriver& app, const std::string& name);

}  // namespace Devaze::Testing::StoreRoutes
