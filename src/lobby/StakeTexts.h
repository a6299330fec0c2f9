#pragma once

#include <string>

#include "ui/Formats.h"

namespace Devaze::Game {

/// "500/1K".
inline std::string BlindsText(int smallBlind, int bigBlind) {
    return PageStyle::Compact(smallBlind) + "/" + PageStyle::Compact(bigBlind);
}

/// "1 dia", "7 dias".
inline std::string Counted(int64_t count, std::string_view one, std::string_view many) {
    return std::to_string(count).append(" ").append(count == 1 ? one : many);
}

inline std::string PlayerCount(int players) {
    return Counted(players, "jogador", "jogadores");
}

}  // namespace Devaze::Game
