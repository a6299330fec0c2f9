#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/core/Clock.h"

namespace Devaze::Game {

/// Tells a panel's tick when to fetch again. It counts on the unscaled clock.
class Poller {
public:
    explicit Poller(double periodSeconds) : _period(periodSeconds) {}

    /// A fetch has just started: the next is due a whole period from now.
    void Restart() { _nextPoll = Platform::Clock::Unscaled() + _period; }

    /// True once per period.
    bool Due() {
        if (Platform::Clock::Unscaled() < _nextPoll) return false;
        Restart();
        return true;
    }

private:
    double _period;
    double _nextPoll = 0;
};

/// Counts down the waiting times that a reply gave, on the unscaled clock.
class ReplyAge {
public:
    /// The reply has just arrived.
    void Restart() { _loadedAt = Platform::Clock::Unscaled(); }

    /// What is left now of a time that the reply gave; never below 0.
    int64_t LeftMs(int64_t givenMs) const {
        const auto elapsedMs = static_cast<int64_t>((Platform::Clock::Unscaled() - _loadedAt) * 1000);
        return std::max(givenMs, elapsedMs) - elapsedMs;
    }

private:
    double _loadedAt = 0;
};

/// The reply that a polled view last showed. A view that builds its rows anew does so only for a reply that differs:
/// destroying a button under a finger drops its press.
template <class Reply>
class LastShown {
public:
    /// Whether `reply` differs from the last one shown. From now on it is the last one.
    bool Differs(const Reply& reply) {
        if (_reply == reply) return false;
        _reply = reply;
        return true;
    }
    /// The next reply differs, whatever it holds.
    void Forget() { _reply.reset(); }

private:
    std::optional<Reply> _reply;
};

}  // namespace Devaze::Game
