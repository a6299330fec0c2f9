/*
 * Turns a stake's blinds and player count into short display text, with a singular or plural noun.
 */
#pragma once

#include <string>

#include "ui/Formats.h"

namespace Devaze::Game {

/// "500/1K".
inline std::string BlindsText(int smallBlind, int bigBlind) {
    return PageStyle::Compact(smallBlind) + "/" + PageStyle::Compact(bigBlind);
}

inline std::string PlayerCount(int players) {
    return PageStyle::Counted(players, "jogador", "jogadores");
}

}  // namespace Devaze::Game
