#pragma once

#include <functional>

namespace Devaze::Testing {

struct HourFigures {
    /// How much the process's resident memory grew from the tenth minute to the sixtieth, in percent of what it was at
    /// the tenth.
    double rssGrowthPercent = 0;
    /// The players that the hour seated beside the player, each with a user id and an avatar seed of its own.
    int playersMet = 0;
};

/// An hour of simulated play: the player enters each game in turn, plays it by tapping against the stand-in server's
/// bots for a while, and leaves it again. The bots are new people at every hand, round and match, as on a busy server.
/// `present` puts the app's picture on a real window.
HourFigures PlayAnHour(const std::function<void()>& present);

}  // namespace Devaze::Testing
