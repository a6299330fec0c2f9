#pragma once

#include <array>
#include <cstdint>

namespace Devaze::Game::ProcTex {

/// Knuth's subtractive generator. Every client draws a player's look from it, so its sequence must never change.
class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int seed);

    /// From 0 up to but not including `end`.
    int Next(int end);
    int Next(int low, int end) { return low + Next(end - low); }

private:
    std::array<int32_t, 56> _table{};  // used from index 1
    int _lead = 0;
    int _lag = 21;
};

}  // namespace Devaze::Game::ProcTex
