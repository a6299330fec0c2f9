/*
 * Fills a table of 55 numbers from the seed, then draws by subtracting one entry from another and
 * storing the result back. The order of steps is part of the sequence.
 */
#include "ui/art/avatar/SubtractiveRandom.h"

#include <cstdlib>

namespace Devaze::Game::ProcTex {
namespace {

constexpr int32_t kModulus = INT32_MAX;
constexpr int kLength = 55;

/// Most seeds put a negative number in the table, and the differences then wrap at 32 bits.
int32_t WrappedDifference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + kModulus : value;
}

}  // namespace

SubtractiveRandom::SubtractiveRandom(int seed) {
    // INT32_MIN has no positive counterpart, so kModulus stands in. A seed and its negative give
    // the same sequence.
    int32_t previous = 161803398 - (seed == INT32_MIN ? kModulus : std::abs(seed));
    int32_t next = 1;
    _table[kLength] = previous;
    for (int i = 1; i < kLength; ++i) {
        // As 21 and 55 share no factor, the indices 21, 42, 8 and so on visit 1 to 54 once each.
        int32_t& entry = _table[21 * i % kLength];
        entry = next;
        next = Lifted(WrappedDifference(previous, next));
        previous = entry;
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i <= kLength; ++i) {
            _table[i] = Lifted(WrappedDifference(_table[i], _table[1 + (i + 30) % kLength]));
        }
    }
}

int SubtractiveRandom::Next(int end) {
    _lead = _lead % kLength + 1;
    _lag = _lag % kLength + 1;
    const int32_t difference = WrappedDifference(_table[_lead], _table[_lag]);
    // A full kModulus would scale to `end` itself, which is out of range.
    _table[_lead] = difference == kModulus ? kModulus - 1 : Lifted(difference);
    return static_cast<int>(_table[_lead] * (1.0 / kModulus) * end);
}

}  // namespace Devaze::Game::ProcTex
