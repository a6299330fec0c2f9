#pragma once

#include <string>

#include "devserver/poker/rules/PokerHand.h"

namespace Devaze::DevServer {

enum class BotStyle {
    Rock,
    Shark,
    Maniac,
    Station,
    Trapper,
    Balanced,
    // These ignore their cards and use no chance.
    AlwaysCalls,   ///< or checks
    AlwaysFolds,   ///< even when checking is free
    AlwaysShoves,  ///< as much as the rules allow
};

/// As the app names it, such as "tubarao".
std::string NameOf(BotStyle style);

/// A legal move for the player to act, who sees only their own cards and the board.
ActionDto BotMove(BotStyle style, const PokerHand& hand, SeededRandom& dice);

}  // namespace Devaze::DevServer
