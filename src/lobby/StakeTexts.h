#pragma once

#include <string>

#include "ui/Formats.h"

namespace Devaze::Game {

/// "500/1K".
inline std::string BlindsText(int smallBlind, int bigBlind) {
    return PageStyle::Compact(smallBlind) + "/" + PageStyle::Compact(bigBlind);
}

/// "1 jogador", "7 jogadores".
inline std::string PlayerCount(int players) {
    return std::to_string(players) + (players == 1 ? " jogador" : " jogadores");
}

}  // namespace Devaze::Game
