#pragma once

#include "casino/blackjack/BlackjackState.h"

namespace Devaze::Game::Blackjack {

struct ColoredText {
    std::string text;
    Color color = kWhite;
};

/// At the top right, with its countdown.
std::string PhaseLine(const BjTableDto& view);
/// Along the bottom while the player has nothing to do; otherwise empty.
std::string WaitingLine(const BjTableDto& view);
/// Under a player's name.
ColoredText StatusOf(const BjTableDto& view, const BjSeatDto& seat);

/// A settled hand's banner.
ColoredText ResultOf(const BjHandDto& hand);
/// The player's whole round.
ColoredText SummaryOf(int64_t netResult);

}  // namespace Devaze::Game::Blackjack
