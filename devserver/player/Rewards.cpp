/*
 * Pays the daily bonus, with its ladder and streak milestones, and the rescue chips for a player
 * who is running out. Daily and Rescue work out from `_claims`, the clock and the account what is
 * on offer, and pay nothing. ClaimDaily and ClaimRescue start from those same results, so the
 * offer and the payment agree. A successful claim stores its new state before it builds the
 * Summary for its reply, whose Counting event lets other features add to it.
 */
#include "devserver/player/Rewards.h"

#include <algorithm>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"

namespace Devaze::DevServer {
namespace {

const std::vector<int> kLadder{500, 750, 1000, 1500, 2000, 3000, 5000};
const std::vector<StreakMilestoneDto> kMilestones{
    {3, 1000, 50, ""}, {7, 3000, 150, ""}, {14, 7500, 300, "assiduo"}, {30, 20'000, 1000, "incansavel"}};
constexpr int kDaysBetweenPardons = 7;

constexpr int kRescueBelow = 1000;
constexpr int kRescueChips = 2000;
constexpr int64_t kRescueWaitMs = 8 * Calendar::kHourMs;

}  // namespace

Rewards::Rewards(Server& server) : Feature(server) {
    Serve("get_rewards", &Rewards::Summary);
    Serve("claim_daily", &Rewards::ClaimDaily);
    Serve("claim_rescue", &Rewards::ClaimRescue);
}

RewardsDto Rewards::Summary(Account& player) {
    RewardsDto summary{.chips = player.chips, .daily = Daily(player), .rescue = Rescue(player)};
    Counting.Raise(player, summary);
    return summary;
}

DailyDto Rewards::Daily(const Account& player) {
    const Claims& claims = _claims[player];
    const int today = Calendar::Day(Host.NowMs());
    // 0 means claimed today, 1 yesterday, and 2 that exactly one day was missed.
    const int daysSince = today - claims.lastDay;

    DailyDto daily{
        .canClaim = daysSince > 0, .rewards = kLadder, .bestStreak = claims.bestStreak, .milestones = kMilestones};
    daily.forgiveAvailable = today - claims.forgivenDay >= kDaysBetweenPardons;
    // Someone who claimed on day 10 and returns on day 12 keeps the streak if the last pardon was
    // on day 5 or before. Returning on day 13 starts over.
    daily.forgiving = daysSince == 2 && daily.forgiveAvailable;
    daily.streak = daysSince <= 1 || daily.forgiving ? claims.streak : 0;

    // The streak as it stands once today's claim is made: `canClaim` adds 1 while the claim is
    // still open.
    const int streakToday = daily.streak + daily.canClaim;
    // The ladder repeats: a streak of 7 takes index 6, and 8 is back at index 0. After a claim the
    // streak is at least 1, so the index is not negative.
    daily.rewardIndex = (streakToday - 1) % Count(kLadder);
    daily.reward = kLadder.at(daily.rewardIndex);
    if (!daily.canClaim) daily.nextInMs = Calendar::MsToNextDay(Host.NowMs());

    for (const StreakMilestoneDto& milestone : kMilestones) {
        // The milestones must stay in ascending order, since the first one above the streak ends
        // the loop. Before the claim that makes 7 days, the next one is day 7, 1 away, and
        // `milestone` is set; after it, the next is day 14, 7 away, and `milestone` stays empty.
        if (milestone.day <= daily.streak) continue;
        if (milestone.day == streakToday) daily.milestone = milestone;
        daily.nextMilestone = {milestone.day, milestone.day - daily.streak};
        break;
    }
    return daily;
}

RescueDto Rewards::Rescue(const Account& player) {
    // Clamped while still 64 bits wide, so the cast to int cannot overflow. A wait that has passed
    // becomes 0.
    const auto waitMs =
        static_cast<int>(std::clamp<int64_t>(_claims[player].nextRescueMs - Host.NowMs(), 0, kRescueWaitMs));
    const bool eligible = player.chips < kRescueBelow;
    return {.eligible = eligible, .canClaim = eligible && waitMs == 0, .nextInMs = waitMs, .amount = kRescueChips};
}

ClaimResultDto Rewards::ClaimDaily(Account& caller) {
    // Has to be taken before `claims` changes: afterwards Daily would report that nothing is left
    // to claim.
    const DailyDto daily = Daily(caller);
    if (!daily.canClaim) return {.error = "Você já pegou o bônus de hoje.", .rewards = Summary(caller)};

    Claims& claims = _claims[caller];
    claims.lastDay = Calendar::Day(Host.NowMs());
    claims.streak = daily.streak + 1;
    claims.bestStreak = std::max(claims.bestStreak, claims.streak);
    if (daily.forgiving) claims.forgivenDay = claims.lastDay;

    // On a day without a milestone an empty one stands in, so the lines below need no branches.
    const StreakMilestoneDto extra = daily.milestone.value_or(StreakMilestoneDto{});
    caller.Credit(daily.reward + extra.chips);
    caller.xp += extra.xp;
    if (!extra.title.empty()) Host.Get<Items>().Grant(caller, "title", extra.title);
    // Comes before the Summary, so what the listeners change is already in the reply.
    DailyClaimed.Raise(caller, claims.streak);

    return {.ok = true,
            .granted = daily.reward + extra.chips,
            .bonus = extra.chips,
            .milestone = daily.milestone,
            .xp = extra.xp,
            .streak = claims.streak,
            .forgave = daily.forgiving,
            .rewards = Summary(caller)};
}

ClaimResultDto Rewards::ClaimRescue(Account& caller) {
    const RescueDto rescue = Rescue(caller);
    if (!rescue.canClaim) {
        // `eligible` tells the two refusals apart: few enough chips but too soon, or too many
        // chips.
        return {.error = rescue.eligible ? "O socorro vale uma vez a cada 8 horas." : "Você ainda tem fichas.",
                .rewards = Summary(caller)};
    }
    _claims[caller].nextRescueMs = Host.NowMs() + kRescueWaitMs;
    caller.Credit(rescue.amount);
    return {.ok = true, .granted = rescue.amount, .rewards = Summary(caller)};
}

}  // namespace Devaze::DevServer
