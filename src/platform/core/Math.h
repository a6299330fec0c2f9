#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Devaze::Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike `std::clamp` it is defined when the bounds cross: the lower one is tried first. NaN gives the lower one.
template <Number T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return !(value >= low) ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

/// From a to b, with t clamped to 0..1.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 a, Vec2 b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

/// Where a value lies between a and b, as 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Slow at both ends of 0..1. Written so that it never exceeds 1 in float.
constexpr float Smooth01(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

constexpr float MoveTowards(float value, float target, float step) {
    return Clamp(target, value - step, value + step);
}

inline float Frac(float value) {
    return value - std::floor(value);
}

/// The remainder that floors: it has the sign of the period.
inline float Repeat(float value, float period) {
    return value - period * std::floor(value / period);
}

/// Cuts towards zero. A value beyond the range gives its nearer end, and NaN gives 0.
constexpr int ToInt(double value) {
    return value != value ? 0 : static_cast<int>(Clamp(value, INT32_MIN, INT32_MAX));
}

/// To the nearest integer, halves to even.
inline int RoundToInt(double value) {
    return ToInt(std::nearbyint(value));
}
inline int FloorToInt(double value) {
    return ToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return ToInt(std::ceil(value));
}

/// A corner and a size. Which corner it is, and which way y runs, is for the user of the rectangle to say.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto left, Number auto edge, Number auto w, Number auto h)
        : x(left), y(edge), width(w), height(h) {}

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool operator==(const Rect&) const = default;
};

/// A distance from each side of a rectangle.
struct Insets {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Insets All(float each) { return {each, each, each, each}; }
    static constexpr Insets Sides(float horizontal, float vertical = 0) {
        return {horizontal, vertical, horizontal, vertical};
    }

    bool operator==(const Insets&) const = default;
};

}  // namespace Devaze::Platform
