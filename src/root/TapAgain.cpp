/*
 * Holds one armed key and its deadline, which both the next tap and the panel's tick check.
 */
#include "root/TapAgain.h"

#include "platform/core/Clock.h"

namespace Devaze::Game {

using Platform::Clock::Now;

bool TapAgain::Confirms(std::string_view key) {
    // A tap on the same key after the deadline arms it again instead of confirming.
    if (IsArmed(key) && Now() <= _until) {
        Disarm();
        return true;
    }
    Arm(key);
    return false;
}

void TapAgain::Arm(std::string_view key) {
    constexpr double kArmedSeconds = 4;
    _armed = key;
    _until = Now() + kArmedSeconds;
}

bool TapAgain::JustExpired() {
    if (!_armed || Now() <= _until) return false;
    Disarm();
    return true;
}

}  // namespace Devaze::Game
