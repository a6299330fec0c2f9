#pragma once

#include <functional>

namespace Devaze::Testing {

struct HourFigures {
    /// How much the process's resident memory grew from the tenth minute to the sixtieth, in percent of what it was at
    /// the tenth.
    double rssGrowthPercent = 0;
    /// The other players, by user id, of the states that reached the app at the tables that the player sat at.
    int playersMet = 0;
};

/// An hour of simulated play: the player enters each game in turn and plays it by tapping against the stand-in server's
/// bots, moving from table to table and from match to match as on a busy server, where the bots are new people at
/// every hand, round and match.
/// `present` puts the app's picture on a real window.
HourFigures PlayAnHour(const std::function<void()>& present);

}  // namespace Devaze::Testing
