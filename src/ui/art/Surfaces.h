#pragma once

#include "ui/art/ProcTex.h"

/// Small tools for painting cloth, wood and leather.
namespace Devaze::Game::ProcTex {

/// The centre of a pixel as a share of the picture's side.
inline float Along(int pixel, int size) {
    return (pixel + 0.5f) / size;
}

/// The centre of a pixel on a square that runs from -1 to 1.
inline Vec2 FromMiddle(int x, int y, int size) {
    return {2 * Along(x, size) - 1, 2 * Along(y, size) - 1};
}

/// The centre of a pixel on the 1920 × 1080 stage that the picture fills, with y downwards.
inline Vec2 OnStage(int x, int y, int width, int height) {
    return {1920 * Along(x, width), 1080 * (1 - Along(y, height))};
}

/// 1 up to `from`, falling smoothly to 0 at `to`.
inline float FadeOut(float from, float to, float x) {
    return 1 - Sstep(from, to, x);
}

/// A soft line: 1 on it, 0 from `reach` away on either side.
inline float SoftLine(float distance, float reach) {
    return FadeOut(0, reach, std::abs(distance));
}

/// A bell curve that is 1 at `peak`.
inline float Sheen(float x, float peak, float spread) {
    const float off = (x - peak) / spread;
    return std::exp(-off * off);
}

/// How far a value is from the nearest whole number.
inline float ToWhole(float value) {
    return std::min(Frac(value), 1 - Frac(value));
}

/// To the nearest line of a diagonal lattice, in cells.
inline float ToLattice(Vec2 point, float cell) {
    return std::min(ToWhole((point.x + point.y) / cell), ToWhole((point.x - point.y) / cell));
}

/// A checker of 2 × 2 pixels.
inline bool OnEvenCheck(int x, int y) {
    return (x / 2 + y / 2) % 2 == 0;
}

/// Per-pixel noise within half of `amount` either side of 0.
inline float Speckle(int x, int y, float amount) {
    return (Hash(x, y) - 0.5f) * amount;
}

/// Smooth value noise in [0, 1), with one value of `Hash` at every whole point.
inline float VNoise(float x, float y) {
    const int left = FloorToInt(x);
    const int below = FloorToInt(y);
    const auto row = [&](int at) { return Lerp(Hash(left, at), Hash(left + 1, at), Smooth01(x - left)); };
    return Lerp(row(below), row(below + 1), Smooth01(y - below));
}

/// The figure of sawn wood, 0 to 1: stripes at `phase`, over blotches of noise.
inline float WoodFigure(float phase, float blotch) {
    return Clamp01(0.3f * blotch + 0.7f * (0.5f + 0.5f * std::sin(phase)));
}

/// The same amount added to red, green and blue.
inline Color Lifted(Color color, float amount) {
    return {color.r + amount, color.g + amount, color.b + amount, color.a};
}

/// The bluish black of a padded rail at a brightness.
inline Color Padding(float brightness) {
    return {brightness, 1.04f * brightness, 1.22f * brightness};
}

inline float Luma(Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

}  // namespace Devaze::Game::ProcTex
