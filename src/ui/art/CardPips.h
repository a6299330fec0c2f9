#pragma once

#include "ui/art/Drawing.h"

/// What the painters of faces and backs share. They work in card units: the origin is the card's middle and y is up.
namespace Devaze::Game::ProcTex {

inline constexpr Vec2 kCardUnits{0.7f, 0.98f};
/// In pixels.
inline constexpr float kCardCornerRadius = 26;

inline Vec2 ToCardUnits(const Drawing& card, Vec2 pixel) {
    return pixel / Vec2(card.Width(), card.Height()) * kCardUnits - kCardUnits / 2.f;
}

inline Vec2 ToCardPixels(const Drawing& card, Vec2 point) {
    return Vec2(card.Width(), card.Height()) / kCardUnits * (point + kCardUnits / 2.f);
}

/// The suit in a square of side `size`; an inverted one is turned by 180°. The card's alpha stays as it is.
void DrawPip(Drawing& card, int suit, Vec2 centre, float size, bool inverted, Color ink);

/// The pips of a number card or an ace. Any other rank is laid out as the ten.
void PaintPips(Drawing& card, int rank, int suit, Color ink);

}  // namespace Devaze::Game::ProcTex
