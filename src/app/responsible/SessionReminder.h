#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// Counts the time spent in games, and speaks up at the interval that the player chose.
class SessionReminder {
public:
    /// In minutes; 0 is off.
    static constexpr std::array Options{0, 30, 60, 90, 120};

    /// The stored interval.
    static int Minutes();
    static void SetMinutes(int minutes);
    /// Wraps; a value that is no option gives 0.
    static int NextOption(int current);

    /// Once a frame. A changed interval counts from now.
    void Tick(bool playing, double seconds);
    /// Five minutes away start the count afresh.
    void OnFocus(bool focused);

    /// With the whole minutes played.
    Event<int> Due;

private:
    void StartInterval();

    /// Seconds played.
    double _total = 0;
    double _nextAt = 0;
    /// On the real clock.
    std::optional<double> _awayAt;
    std::optional<int> _lastMinutes;
};

}  // namespace Devaze::Game
