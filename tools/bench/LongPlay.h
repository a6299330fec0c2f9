#pragma once

#include <functional>

namespace Devaze::Testing {

/// An hour of simulated play: the player enters each game in turn, plays it by tapping against the stand-in server's
/// bots for a while, and leaves it again. Returns how much the process's resident memory grew from the tenth minute to
/// the sixtieth, in percent of what it was at the tenth. `present` puts the app's picture on a real window.
double MeasureRssGrowthPercent(const std::function<void()>& present);

}  // namespace Devaze::Testing
