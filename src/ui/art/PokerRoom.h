#pragma once

#include <span>

#include "ui/art/ProcTex.h"

/// The poker table and the room around it.
namespace Devaze::Game::ProcTex {

inline constexpr Color kClassicFeltCenter{0.22f, 0.43f, 0.90f};
inline constexpr Color kClassicFeltEdge{0.065f, 0.17f, 0.50f};

/// The table top: a stadium along y whose straight part is twice `halfLen` long, on a picture that covers `worldWidth`
/// by `worldHeight` units. The cup holders are in those units, from the table's centre.
TexturePtr Table(int width, int height, float worldWidth, float worldHeight, float halfLen,
                 Color feltCenter = kClassicFeltCenter, Color feltEdge = kClassicFeltEdge,
                 std::span<const Vec2> cupHolders = {});
/// A small oval sample of a felt, inside a dark rail and a bright line.
TexturePtr FeltOval(int width, int height, Color feltCenter, Color feltEdge, Color railLine);

/// A diamond lattice with a dot in every diamond. It tiles when the size is a multiple of 4.
TexturePtr Carpet(int size, Color baseColor = {0.016f, 0.05f, 0.19f}, Color lineColor = {0.07f, 0.16f, 0.43f},
                  Color dotColor = {0.46f, 0.36f, 0.12f});
/// A pool of light: `alpha` in the middle, nothing at the inscribed circle.
TexturePtr Spotlight(int size, Color color, float alpha);
/// Clear in the middle, `strength` dark in the corners.
TexturePtr Vignette(int size, float strength);
/// A vertical fade four pixels wide, to be stretched.
TexturePtr Scrim(int height, Color color, float alphaBottom, float alphaTop);
/// Seen from above, with the backrest at the top.
TexturePtr Chair(int size);

}  // namespace Devaze::Game::ProcTex
