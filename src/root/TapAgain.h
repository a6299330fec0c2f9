#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Devaze::Game {

/// The tap-again confirmation of a panel's destructive or public actions: a first tap arms one of them for 4 s, and
/// a second tap on the same one confirms it. A panel with several names each by a key.
class TapAgain {
public:
    /// True for the confirming tap, which also disarms. Any other tap arms this action in place of the last.
    bool Confirms(std::string_view key = {});
    void Arm(std::string_view key = {});
    bool IsArmed(std::string_view key = {}) const { return _armed == key; }
    void Disarm() { _armed.reset(); }

    /// For the panel's tick: disarms when the time is up, and then, once, returns true.
    bool JustExpired();

private:
    std::optional<std::string> _armed;
    double _until = 0;
};

}  // namespace Devaze::Game
