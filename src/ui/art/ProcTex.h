#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// Pictures painted at run time, one call of a pixel function per pixel. This header has the engine and the tools
/// that all painters share; each family of painters has a header of its own beside it.
///
/// x runs from the left column and y from the bottom row, so "top" means large y. A shape is a signed distance in
/// pixels, negative inside. Painters keep no cache: the caller keeps what it gets.
namespace Devaze::Game::ProcTex {

/// Calls `pixel(x, y)` once for every pixel, bottom row first, left to right.
template <class PixelFunction>
TexturePtr Make(int width, int height, PixelFunction pixel, Wrap wrap = Wrap::Clamp) {
    Bitmap bitmap(width, height);
    Color32* next = bitmap.Pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) *next++ = Color32::From(pixel(x, y));
    }
    return Texture::Make(std::move(bitmap), wrap);
}

inline Sprite NineSlice(TexturePtr texture, float border) {
    return {std::move(texture), Insets::All(border)};
}
inline Sprite Plain(TexturePtr texture) {
    return {std::move(texture)};
}

// Distances

inline float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

/// To a rounded box centred on the origin.
inline float RoundBox(float x, float y, float halfWidth, float halfHeight, float radius) {
    const float qx = std::abs(x) + radius - halfWidth;
    const float qy = std::abs(y) + radius - halfHeight;
    return std::min(std::max(qx, qy), 0.f) + Length(std::max(qx, 0.f), std::max(qy, 0.f)) - radius;
}

/// From the centre of pixel (x, y) to the rounded rectangle from (0, 0) to (width, height).
inline float RoundedSdf(float x, float y, float width, float height, float radius) {
    return RoundBox(x + 0.5f - width / 2, y + 0.5f - height / 2, width / 2, height / 2, radius);
}

/// To an ellipse with radii a and b: exact on a circle, approximate otherwise.
inline float Ell(float u, float v, float cx, float cy, float a, float b) {
    return std::min(a, b) * (Length((u - cx) / a, (v - cy) / b) - 1);
}

/// To the segment from (-halfLength, 0) to (halfLength, 0). Subtracting a radius gives a stadium.
inline float StadiumDist(float x, float y, float halfLength) {
    return Length(x - Clamp(x, -halfLength, halfLength), y);
}

/// To the circle of radius 10.5 that the backdrops' lattices repeat.
inline float RingDist(float x, float y, float cx, float cy) {
    return std::abs(Length(x - cx, y - cy) - 10.5f);
}

// Coverage

/// The share of a pixel that a shape covers; `pixelSize` is one pixel in the units of the distance.
inline float Cov(float distance, float pixelSize = 1) {
    return Clamp01(0.5f - distance / pixelSize);
}

/// Covers the distances between `inner` and `outer`: (d, 0, -2) is a line two pixels wide just inside the edge.
inline float Band(float distance, float outer, float inner) {
    return Clamp01(outer - distance + 0.5f) * Clamp01(distance - inner + 0.5f);
}

/// A smooth step from 0 at `from` to 1 at `to`, either way round.
inline float Sstep(float from, float to, float x) {
    return from == to ? 0 : Smooth01((x - from) / (to - from));
}

/// Noise in [0, 1), the same for the same pixel.
inline float Hash(int x, int y) {
    return Frac(std::sin(12.9898f * x + 78.233f * y) * 43758.547f);
}

// Colour

constexpr Color Hex(uint32_t rgb) {
    return Color::Hex(rgb);
}

/// The colour with its alpha multiplied: the last step of most painters.
inline Color Covered(Color color, float coverage) {
    return color.WithAlpha(color.a * coverage);
}

/// A filled shape whose last `borderWidth` pixels are a border.
inline Color Compose(Color fill, Color border, float distance, float borderWidth) {
    return Covered(Lerp(fill, border, distance + borderWidth + 0.5f), Cov(distance));
}

/// Paints over: the layer's own alpha does not weight its colour.
inline Color Over(Color under, Color layer, float coverage) {
    if (coverage <= 0) return under;
    return Lerp(under, layer, coverage).WithAlpha(std::max(under.a, layer.a * coverage));
}

/// Composites `over`, at `strength` times its alpha, onto `under`.
inline Color Layer(Color under, Color over, float strength) {
    const float overShare = over.a * Clamp01(strength);
    const float underShare = under.a * (1 - overShare);
    const float alpha = overShare + underShare;
    if (alpha <= 0.0001f) return kClear;
    const Color sum = over * overShare + under * underShare;
    return {sum.r / alpha, sum.g / alpha, sum.b / alpha, alpha};
}

inline constexpr Color LobbyGold{0.86f, 0.68f, 0.26f};

/// From dark bronze at 0 through `LobbyGold` to pale gold at 1.
inline Color GoldRamp(float t) {
    if (t < 0.5f) return Lerp(Color{0.40f, 0.27f, 0.08f}, LobbyGold, 2 * t);
    return Lerp(LobbyGold, Color{1, 0.92f, 0.64f}, 2 * (t - 0.5f));
}

// Suit masks, on the square from -1 to 1 with v up

inline constexpr int kClubs = 0, kDiamonds = 1, kHearts = 2, kSpades = 3;

inline bool InsideHeart(float u, float v) {
    const float x = 1.22f * u;
    const float y = 1.22f * v + 0.12f;
    const float beyondCircle = x * x + y * y - 1;
    return beyondCircle * beyondCircle * beyondCircle - x * x * y * y * y <= 0;
}

inline bool InsideStem(float u, float v, float top) {
    const float flare = std::max((-0.6f - v) / 0.4f, 0.f);
    return v >= -0.98f && v <= top && std::abs(u) <= 0.3f * flare + 0.09f;
}

/// A suit outside 0 to 3 is drawn as clubs.
inline bool InsideSuit(int suit, float u, float v) {
    const auto inLeaf = [&](float cx, float cy) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= 0.1296f; };
    switch (suit) {
        case kDiamonds: return std::abs(u) / 0.72f + std::abs(v) / 0.98f <= 1;
        case kHearts: return InsideHeart(u, v);
        case kSpades: return InsideHeart(u, 0.18f - v) || InsideStem(u, v, -0.25f);
        default: return inLeaf(0.42f, -0.1f) || inLeaf(0, 0.42f) || inLeaf(-0.42f, -0.1f) || InsideStem(u, v, 0);
    }
}

}  // namespace Devaze::Game::ProcTex
