#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace Devaze::Platform {

/// Straight (not premultiplied) alpha in gamma space, nominally 0..1. The operators work on all four channels.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(Number auto red, Number auto green, Number auto blue) : r(red), g(green), b(blue), a(1) {}
    constexpr Color(Number auto red, Number auto green, Number auto blue, Number auto alpha)
        : r(red), g(green), b(blue), a(alpha) {}

    /// The opaque colour 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb) {
        return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Red, green and blue multiplied; the alpha kept.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};

/// From a to b, with t clamped to 0..1.
constexpr Color Lerp(Color a, Color b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Hue, saturation and value, each 0..1.
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

Hsv ToHsv(Color color);
/// The opaque colour.
Color FromHsv(Hsv hsv);

/// A colour as bitmaps hold it.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Clamps, and rounds halves to even. NaN gives 0.
    static constexpr uint8_t ToByte(float channel) {
        constexpr float kNoFraction = 1 << 23;  // adding it leaves a float no bits for a fraction
        return static_cast<uint8_t>(Clamp01(channel) * 255 + kNoFraction - kNoFraction);
    }
    static constexpr Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

    bool operator==(const Color32&) const = default;
};

}  // namespace Devaze::Platform
