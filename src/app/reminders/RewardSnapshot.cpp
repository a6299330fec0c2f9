/*
 * Turns the waits in server replies into dates for the planner. Follow stamps each new record with
 * its arrival, and BuildNotifyState later combines wait, stamp and present time. What is not
 * awaited keeps the date 0.
 */
#include "app/reminders/RewardSnapshot.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace Devaze::Game {
namespace {

/// Keeps the sums of dates in range, whatever the server says.
constexpr int64_t kLongestWaitMs = 3650 * NotifyPlanner::Day;

int64_t ElapsedMs(double since) {
    return std::llround((Clock::Real() - since) * 1000);
}

}  // namespace

template <class Record>
void RewardSnapshot::Snap<Record>::Follow(const std::shared_ptr<const Record>& latest) {
    // Compares pointers, not contents: the same object seen every frame keeps its stamp, and a new
    // one restarts the countdown even with equal data.
    if (latest != record) *this = {latest, Clock::Real()};
}

template <class Record>
int64_t RewardSnapshot::Snap<Record>::EndMs(int64_t waitMs) const {
    // A wait of 60,000 ms received 20 seconds ago ends 40,000 ms from now. An expired wait gives a
    // past date, which Plan drops.
    return Clock::UtcMs() + std::min(waitMs, kLongestWaitMs) - ElapsedMs(takenAt);
}

void RewardSnapshot::Follow(const std::shared_ptr<const RewardsDto>& rewards, const LobbyState& lobby) {
    _snapRewards.Follow(rewards);
    _snapWheel.Follow(lobby.WheelData);
    _snapFreeroll.Follow(lobby.Freeroll);
    _snapTournaments.Follow(lobby.Tournaments);
}

NotifyState RewardSnapshot::BuildNotifyState() const {
    NotifyState state{.FlashStartMs = NextFlashStartMs()};
    if (const auto& rewards = _snapRewards.record) {
        state.Streak = rewards->daily.streak;
        // A bonus that can be claimed already needs no reminder, so its date stays 0.
        if (!rewards->daily.canClaim) state.BonusAtMs = _snapRewards.EndMs(rewards->daily.nextInMs);
    }
    if (const auto& wheel = _snapWheel.record; wheel && !wheel->available && wheel->nextInMs > 0) {
        state.WheelAtMs = _snapWheel.EndMs(wheel->nextInMs);
    }
    const auto& freeroll = _snapFreeroll.record;
    if (freeroll && freeroll->usedToday && !freeroll->available && freeroll->nextInMs > 0) {
        state.FreerollAtMs = _snapFreeroll.EndMs(freeroll->nextInMs);
    }
    return state;
}

int64_t RewardSnapshot::NextFlashStartMs() const {
    if (!_snapTournaments.record) return 0;

    int64_t earliest = 0;
    for (const TournamentDto& tournament : *_snapTournaments.record) {
        if (tournament.scheduleMinutes <= 0 || tournament.nextStartInMs <= 0) continue;
        const int64_t start = _snapTournaments.EndMs(tournament.nextStartInMs);
        // Skips a start whose announcement is already due, so that it cannot hide a later one:
        // with starts in 5 and 65 minutes, the second is returned.
        if (Clock::UtcMs() >= start - NotifyPlanner::FlashLeadMs) continue;
        // Zero stands for "none found yet", so the first suitable start is taken as it is.
        if (earliest == 0 || start < earliest) earliest = start;
    }
    return earliest;
}

}  // namespace Devaze::Game
