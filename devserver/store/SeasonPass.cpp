/*
 * Derives the pass's levels, prizes and states from the player's experience and hands out what can
 * be claimed. Only the claimed levels and the premium unlock belong to the pass; chips and items
 * are computed anew from track and level. `StateOf` is the single rule for what is ready, used by
 * both `View` and `Claim`, so what is shown and what is granted agree.
 */
#include "devserver/store/SeasonPass.h"

#include <algorithm>

#include "devserver/player/Items.h"
#include "devserver/player/Profiles.h"
#include "devserver/player/Rewards.h"

namespace Devaze::DevServer {
namespace {

constexpr int kLevels = 30;
constexpr int kPremiumFactor = 4;
const std::string kFree = "free", kPremium = "premium";

bool IsMilestone(int level) {
    return level % 5 == 0;
}

// Milestones double the amount and premium multiplies it by four: level 10 gives (200 + 500) × 2 =
// 1,400 chips on the free track and 5,600 on premium.
int ChipsOf(const std::string& track, int level) {
    return (200 + 50 * level) * (IsMilestone(level) ? 2 : 1) * (track == kPremium ? kPremiumFactor : 1);
}

/// The catalogue's item of that level; tickets at the levels that end in 7.
ItemRefDto ItemOf(const std::string& track, int level) {
    for (const Item& item : AllItems()) {
        if (item.Track == track && item.Level == level) {
            return {std::string(item.Kind), std::string(item.Id), std::string(item.Name), 1};
        }
    }
    // Levels 7, 17 and 27 give a ticket unless the catalogue has an item for them. The empty
    // result has no `kind`, by which `Claim` knows that there is nothing to grant.
    if (level % 10 != 7) return {};
    const bool premium = track == kPremium;
    const TicketKind& ticket = kTicketKinds[premium ? 1 : 0];
    return {"ticket", std::string(ticket.Id), std::string(ticket.Name), premium ? 2 : 1};
}

}  // namespace

SeasonPass::SeasonPass(Server& server) : Feature(server) {
    Serve("get_pass", &SeasonPass::View);
    Serve("claim_pass", &SeasonPass::Claim);
    Hear(Host.Get<Rewards>().Counting,
         [this](Account& player, RewardsDto& summary) { summary.passReady = View(player).ready; });
}

// The order of the tests matters. A claimed level stays "claimed" whatever else changes, and
// "paywall" appears only on levels already reached, which turn "ready" once premium is unlocked.
std::string SeasonPass::StateOf(const Account& player, const std::string& track, int level) {
    if (std::ranges::count(_holdings[player].claimed[track], level) > 0) return "claimed";
    if (level > LevelOf(player.xp).Number) return "locked";
    return track == kPremium && !IsPremium(player) ? "paywall" : "ready";
}

PassDto SeasonPass::View(Account& player) {
    const Level reached = LevelOf(player.xp);
    PassDto view{.chips = player.chips,
                 .level = reached.Number,
                 .xp = player.xp,
                 .xpFloor = reached.XpFloor,
                 .xpNext = reached.XpNext,
                 .premium = IsPremium(player),
                 .maxLevel = kLevels};
    for (int level = 1; level <= kLevels; ++level) {
        view.levels.push_back({.level = level,
                               .free = ChipsOf(kFree, level),
                               .premium = ChipsOf(kPremium, level),
                               .freeItem = ItemOf(kFree, level),
                               .premiumItem = ItemOf(kPremium, level),
                               .milestone = IsMilestone(level),
                               .freeState = StateOf(player, kFree, level),
                               .premiumState = StateOf(player, kPremium, level)});
        // Each comparison adds 0 or 1, so a level with both prizes open counts twice.
        view.ready += (view.levels.back().freeState == "ready") + (view.levels.back().premiumState == "ready");
    }
    return view;
}

// Single claims and `all` share one loop. A level outside 1 to 30 or an unknown track matches
// nothing and ends in the same error as a prize that isn't ready.
PassClaimDto SeasonPass::Claim(Account& caller, const PassRequest& request) {
    PassClaimDto result;
    for (int level = 1; level <= kLevels; ++level) {
        for (const std::string& track : {kFree, kPremium}) {
            const bool wanted = request.all || (request.track == track && request.level == level);
            if (!wanted || StateOf(caller, track, level) != "ready") continue;

            // Recorded at once, so that `StateOf` no longer gives "ready" and the prize can't be
            // granted again.
            _holdings[caller].claimed[track].push_back(level);
            result.granted += ChipsOf(track, level);
            ++result.count;
            if (const ItemRefDto item = ItemOf(track, level); !item.kind.empty()) {
                Host.Get<Items>().Grant(caller, item.kind, item.id, item.count);
                result.items.push_back(item);
            }
        }
    }
    // Chips are credited once, as the sum of all prizes claimed; the sum is zero when nothing was
    // ready.
    caller.Credit(result.granted);
    result.ok = result.count > 0;
    if (!result.ok) result.error = "Esse prêmio não está disponível.";
    // Built last, so it includes the new chips and the levels just claimed.
    result.pass = View(caller);
    return result;
}

}  // namespace Devaze::DevServer
