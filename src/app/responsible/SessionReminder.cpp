/*
 * Adds up the seconds played and raises Due each time the total reaches the next mark, one
 * interval further on. Tick does the counting, and OnFocus resets it after a long absence.
 */
#include "app/responsible/SessionReminder.h"

#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"

namespace Devaze::Game {
namespace {

constexpr const char* kIntervalKey = "rg_session_min";
constexpr int kDefaultMinutes = 60;
constexpr double kBreakSeconds = 300;

}  // namespace

int SessionReminder::Minutes() {
    return Prefs().GetInt(kIntervalKey, kDefaultMinutes);
}

void SessionReminder::SetMinutes(int minutes) {
    Prefs().SetInt(kIntervalKey, minutes);
    Prefs().Save();
}

int SessionReminder::NextOption(int current) {
    // An unknown value is found at the end, index 5, and the item after it doesn't exist, so the
    // result is 0. In the same way 120 wraps to 0.
    const auto index = std::ranges::find(Options, current) - Options.begin();
    const int* next = ItemAt(Options, index + 1);
    return next ? *next : 0;
}

void SessionReminder::Tick(bool playing, double seconds) {
    const int minutes = Minutes();
    // _lastMinutes is empty at first, so the first tick also sets the mark. This runs even outside
    // a game, before the playing check.
    if (minutes != _lastMinutes) StartInterval();
    if (!playing) return;

    _total += seconds;
    if (minutes <= 0 || _total < _nextAt) return;
    // The total keeps growing: at 60 minutes, Due reports 60 at 3600 seconds and about 120 at
    // 7200.
    StartInterval();
    Due.Raise(std::max(RoundToInt(_total / 60), 1));
}

void SessionReminder::OnFocus(bool focused) {
    if (focused && _awayAt && Clock::Real() - *_awayAt >= kBreakSeconds) {
        _total = 0;
        StartInterval();
    }
    _awayAt = focused ? std::nullopt : std::optional(Clock::Real());
}

void SessionReminder::StartInterval() {
    _lastMinutes = Minutes();
    _nextAt = _total + 60.0 * Minutes();
}

}  // namespace Devaze::Game
