#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/reminders/NotifyPrefs.h"

namespace Devaze::Game {

/// When things become ready, in milliseconds since 1970 UTC; 0 for what is not awaited.
struct NotifyState {
    int64_t BonusAtMs = 0;
    int64_t WheelAtMs = 0;
    int64_t FreerollAtMs = 0;
    /// The earliest scheduled tournament that can still be announced.
    int64_t FlashStartMs = 0;
    /// Days in a row with the daily bonus claimed.
    int Streak = 0;
};

struct PlannedNotice {
    NotifyKind Kind = NotifyKind::Bonus;
    int64_t AtMs = 0;
    std::string Title;
    std::string Text;
};

/// Decides which reminders to schedule, and for when. It touches neither the clock nor the device.
namespace NotifyPlanner {

inline constexpr int64_t Minute = 60'000;
inline constexpr int64_t Hour = 60 * Minute;
inline constexpr int64_t Day = 24 * Hour;
/// After the daily bonus is ready.
inline constexpr int64_t StreakRiskDelayMs = 20 * Hour;
inline constexpr int64_t FlashLeadMs = 10 * Minute;

/// A time from 23:00 until before 08:00, local time, becomes the following 09:00.
int64_t AvoidQuietHours(int64_t atMs, int utcOffsetMinutes);

/// At most one notice of each enabled kind, in the order of the kinds; none in the past or in the quiet hours.
std::vector<PlannedNotice> Plan(const NotifyState& state, int64_t nowMs, int utcOffsetMinutes,
                                const std::function<bool(NotifyKind)>& enabled);

}  // namespace NotifyPlanner
}  // namespace Devaze::Game
