#pragma once

#include "root/Dot.h"
#include "ui/Formats.h"
#include "ui/kit/UiKit.h"

/// How tabs, tiles and shortcuts tell the player that something waits behind them.
namespace Devaze::Game {

inline constexpr const char* kAvailableNow = "Disponível agora!";
inline constexpr const char* kPlayAHand = "Jogue uma mão";

/// "Em 3h 05m", for a wait that a reply gave that many seconds ago.
inline std::string WaitText(int64_t givenMs, double secondsAgo = 0) {
    return "Em " + PageStyle::Countdown(static_cast<double>(givenMs) / 1000 - secondsAgo);
}

/// A line that is green when it tells of something good.
inline void SetStatus(Label& line, std::string_view text, bool good) {
    line.SetText(text).SetColor(good ? Lux::Mint : Lux::Ink);
}

}  // namespace Devaze::Game
