#pragma once

#include <algorithm>

#include "platform/core/Clock.h"

namespace Devaze::Game {

/// A wait on the frame clock: the lock after a move, or the pause between two reactions.
class Cooldown {
public:
    bool IsOver() const { return Platform::Clock::Now() >= _until; }
    /// Makes it last at least that long from now.
    void Extend(double seconds) { _until = std::max(_until, Platform::Clock::Now() + seconds); }
    void Clear() { _until = 0; }

    /// False while it runs; otherwise it starts again for that long.
    bool Take(double seconds) {
        if (!IsOver()) return false;
        Extend(seconds);
        return true;
    }

private:
    double _until = 0;
};

}  // namespace Devaze::Game
