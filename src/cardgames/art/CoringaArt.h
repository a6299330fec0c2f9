#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The colours of the Coringa deck and the few sprites that all its cards are made of, each painted once.
namespace Devaze::Game::CoringaCardUi {

inline constexpr std::array<std::string_view, 4> ColorNames{"vermelho", "amarelo", "verde", "azul"};
/// The field of a coloured card.
inline constexpr std::array<Color, 4> Main{
    {{0.94f, 0.27f, 0.24f}, {1, 0.79f, 0.18f}, {0.24f, 0.74f, 0.4f}, {0.26f, 0.53f, 0.95f}}};
/// The ink of its centre mark.
inline constexpr std::array<Color, 4> Dark{
    {{0.66f, 0.1f, 0.1f}, {0.8f, 0.52f, 0.02f}, {0.08f, 0.47f, 0.22f}, {0.1f, 0.28f, 0.66f}}};
inline constexpr Color Cream{1, 0.97f, 0.9f};
inline constexpr Color WildBg{0.13f, 0.15f, 0.27f};
inline constexpr Color GoldRim{0.89f, 0.74f, 0.38f};

inline constexpr int kSkipGlyph = 4, kReverseGlyph = 5, kWildGlyph = 6;

/// Glyphs 0 to 3 tell the colours apart without colour vision: a triangle, a sun, a square and a drop. All are white,
/// to be tinted, but `kWildGlyph`. An index beyond the seven gives an empty sprite.
Sprite Shape(int index);
/// A rounded grey plate lit from the upper left, to be tinted.
Sprite Face();
Sprite Diamond();
Sprite DiamondRing();

}  // namespace Devaze::Game::CoringaCardUi
