#include "devserver/rewards/WelcomeBack.h"

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"

namespace Devaze::DevServer {
namespace {
const WelcomeRewardsDto kGift{.ticket = "prata", .xp = 300, .chips = 5000};
}

WelcomeBack::WelcomeBack(Server& server) : Feature(server) {
    Serve("get_welcome_back", &WelcomeBack::View);
    Serve("claim_welcome_back", &WelcomeBack::Claim);
    Hear(Host.Accounts.SeenAgain, [this](Account& player, int64_t awayMs) {
        const auto days = static_cast<int>(awayMs / Calendar::kDayMs);
        if (days >= kDaysAway) _daysAway[player] = days;
    });
}

WelcomeBackDto WelcomeBack::View(Account& caller) {
    return {.available = _daysAway[caller] > 0, .daysAway = _daysAway[caller], .rewards = kGift};
}

WelcomeClaimDto WelcomeBack::Claim(Account& caller) {
    if (std::exchange(_daysAway[caller], 0) == 0) return {.error = "Não há presente esperando por você."};
    caller.Credit(kGift.chips);
    caller.xp += kGift.xp;
    Host.Get<Items>().Grant(caller, "ticket", kGift.ticket);
    return {.ok = true, .granted = kGift};
}

}  // namespace Devaze::DevServer
