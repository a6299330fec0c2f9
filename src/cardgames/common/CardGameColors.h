#pragma once

#include "ui/kit/Palette.h"

/// The colours of the Truco and Coringa screens.
namespace Devaze::Game::CardGameColors {

inline constexpr Color Gold = kYellow;
inline constexpr Color Us{0.5f, 0.95f, 0.7f};
inline constexpr Color Them{1, 0.58f, 0.52f};

inline constexpr Color Green{0.14f, 0.62f, 0.3f};
inline constexpr Color Red{0.78f, 0.18f, 0.18f};
inline constexpr Color Amber = kAmber;
inline constexpr Color Blue{0.2f, 0.3f, 0.62f};
inline constexpr Color Dusk{0.2f, 0.26f, 0.42f};  ///< the lesser of two buttons
inline constexpr Color Ink{0.08f, 0.16f, 0.44f};  ///< text on gold

}  // namespace Devaze::Game::CardGameColors
