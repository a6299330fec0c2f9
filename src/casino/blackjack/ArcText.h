#pragma once

#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// Prints the text along the blackjack felt's curve, centred on that stage row, one label for each character. The text
/// is ASCII.
void BuildArcText(UiKit& app, Node& stage, std::string_view text, float centerRow, int size, Color color);

}  // namespace Devaze::Game
