#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

/// What the server last said about the player's voluntary pause, so that it need not be asked at every refresh.
class PauseCheck {
public:
    explicit PauseCheck(const RootContext& app) : _app(app) {}

    /// When the pause ends, on the server's clock; 0 without a pause. None from a failed check until one succeeds.
    Task<std::optional<int64_t>> PausedUntil();
    /// Drops the answer, and any that is on its way.
    void Forget();

private:
    const RootContext& _app;
    std::optional<int64_t> _pausedUntil;
    /// On the real-time clock.
    double _askAgainAt = 0;
    int _timesForgotten = 0;
};

}  // namespace Devaze::Game
