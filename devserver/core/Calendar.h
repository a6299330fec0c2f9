#pragma once

#include <cstdint>

/// The server's days turn at midnight in Brasília, and its weeks on Monday. Times are `Server::NowMs`.
namespace Devaze::DevServer::Calendar {

inline constexpr int64_t kHourMs = 3'600'000;
inline constexpr int64_t kDayMs = 24 * kHourMs;
inline constexpr int64_t kBehindUtcMs = 3 * kHourMs;

/// Days since 1970.
constexpr int Day(int64_t nowMs) {
    return static_cast<int>((nowMs - kBehindUtcMs) / kDayMs);
}

constexpr int Week(int64_t nowMs) {
    return (Day(nowMs) + 3) / 7;  // day 0 was a Thursday
}

constexpr int64_t StartOfDay(int day) {
    return day * kDayMs + kBehindUtcMs;
}

constexpr int MsToNextDay(int64_t nowMs) {
    return static_cast<int>(StartOfDay(Day(nowMs) + 1) - nowMs);
}

constexpr int MsToNextWeek(int64_t nowMs) {
    return static_cast<int>(StartOfDay(7 * (Week(nowMs) + 1) - 3) - nowMs);
}

}  // namespace Devaze::DevServer::Calendar
