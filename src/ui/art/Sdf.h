#pragma once

#include <concepts>

#include "ui/art/ProcTex.h"

/// Shapes as values, on a plane with v up. `shape(u, v)` is the signed distance, and
/// `shape.Within(margin)` holds every point whose distance is less than the margin, so a painter can skip the rest.
namespace Devaze::Game::ProcTex::Sdf {

/// A side left out lies well beyond any picture. Empty when its sides have crossed.
struct Bounds {
    float left = -10, bottom = -10, right = 10, top = 10;

    static Bounds Around(float u, float v, float halfWidth, float halfHeight) {
        return {u - halfWidth, v - halfHeight, u + halfWidth, v + halfHeight};
    }
    Bounds Joined(Bounds other) const {
        return {std::min(left, other.left), std::min(bottom, other.bottom), std::max(right, other.right),
                std::max(top, other.top)};
    }
    Bounds Shared(Bounds other) const {
        return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                std::min(top, other.top)};
    }
};

template <class T>
concept Shape = requires(const T& shape, float number) {
    { shape(number, number) } -> std::same_as<float>;
    { shape.Within(number) } -> std::same_as<Bounds>;
};

struct Ellipse {
    float cx, cy, a, b;

    float operator()(float u, float v) const { return Ell(u, v, cx, cy, a, b); }
    Bounds Within(float margin) const {
        const float scale = 1 + margin / std::min(a, b);
        return Bounds::Around(cx, cy, a * scale, b * scale);
    }
};

struct Disc {
    float cx, cy, radius;

    float operator()(float u, float v) const { return Length(u - cx, v - cy) - radius; }
    Bounds Within(float margin) const { return Bounds::Around(cx, cy, radius + margin, radius + margin); }
};

struct Box {
    float cx, cy, halfWidth, halfHeight, radius;

    float operator()(float u, float v) const { return RoundBox(u - cx, v - cy, halfWidth, halfHeight, radius); }
    Bounds Within(float margin) const { return Bounds::Around(cx, cy, halfWidth + margin, halfHeight + margin); }
};

/// A straight stroke with round ends.
struct Seg {
    float x1, y1, x2, y2, radius;

    /// To its centre line.
    float SquaredDistance(float u, float v) const {
        const float alongX = x2 - x1, alongY = y2 - y1;
        const float t = Clamp01(((u - x1) * alongX + (v - y1) * alongY) / (alongX * alongX + alongY * alongY + 1e-6f));
        const float awayX = u - x1 - alongX * t, awayY = v - y1 - alongY * t;
        return awayX * awayX + awayY * awayY;
    }
    float operator()(float u, float v) const { return std::sqrt(SquaredDistance(u, v)) - radius; }
    Bounds Within(float margin) const {
        const float reach = radius + margin;
        return {std::min(x1, x2) - reach, std::min(y1, y2) - reach, std::max(x1, x2) + reach, std::max(y1, y2) + reach};
    }
};

/// A stroke along a quadratic curve, as eight chords.
class Bez {
public:
    Bez(Vec2 start, Vec2 control, Vec2 end, float radius);

    float operator()(float u, float v) const;
    Bounds Within(float margin) const;

private:
    std::array<Seg, 8> _chords;
};

/// A triangle of either winding.
struct Tri {
    Vec2 a, b, c;

    float operator()(float u, float v) const;
    Bounds Within(float margin) const;
};

/// What lies above a level, to cut another shape with.
struct Above {
    float level;

    float operator()(float, float v) const { return level - v; }
    Bounds Within(float margin) const { return {.bottom = level - margin}; }
};

struct Below {
    float level;

    float operator()(float, float v) const { return v - level; }
    Bounds Within(float margin) const { return {.top = level + margin}; }
};

/// A shape made of its two functions.
template <class Distance, class Reach>
struct Custom {
    Distance distance;
    Reach Within;

    float operator()(float u, float v) const { return distance(u, v); }
};

/// What lies above the curve v = height(u).
auto AboveCurve(std::invocable<float> auto height) {
    return Custom{[=](float u, float v) { return height(u) - v; }, [](float) { return Bounds{}; }};
}

auto BelowCurve(std::invocable<float> auto height) {
    return Custom{[=](float u, float v) { return v - height(u); }, [](float) { return Bounds{}; }};
}

/// The union.
auto operator|(Shape auto a, Shape auto b) {
    return Custom{[=](float u, float v) { return std::min(a(u, v), b(u, v)); },
                  [=](float margin) { return a.Within(margin).Joined(b.Within(margin)); }};
}

/// The intersection.
auto operator&(Shape auto a, Shape auto b) {
    return Custom{[=](float u, float v) { return std::max(a(u, v), b(u, v)); },
                  [=](float margin) { return a.Within(margin).Shared(b.Within(margin)); }};
}

/// The union with its seam filled in, over a width of `blend`.
inline float SMin(float a, float b, float blend) {
    const float share = Clamp01(0.5f + 0.5f * (b - a) / blend);
    return b + (a - b) * share - blend * share * (1 - share);
}

auto SMin(Shape auto a, Shape auto b, float blend) {
    // The filling adds at most a quarter of the blend to the plain union.
    return Custom{[=](float u, float v) { return SMin(a(u, v), b(u, v), blend); },
                  [=](float margin) { return (a | b).Within(margin + blend / 4); }};
}

auto Moved(Shape auto shape, float right, float up) {
    const auto reach = [=](float margin) {
        const Bounds from = shape.Within(margin);
        return Bounds{from.left + right, from.bottom + up, from.right + right, from.top + up};
    };
    return Custom{[=](float u, float v) { return shape(u - right, v - up); }, reach};
}

auto Grown(Shape auto shape, float by) {
    return Custom{[=](float u, float v) { return shape(u, v) - by; },
                  [=](float margin) { return shape.Within(margin + by); }};
}

auto Shrunk(Shape auto shape, float by) {
    return Grown(shape, -by);
}

/// A stroke along the shape's edge.
auto Ring(Shape auto shape, float halfWidth) {
    return Custom{[=](float u, float v) { return std::abs(shape(u, v)) - halfWidth; },
                  [=](float margin) { return shape.Within(margin + halfWidth); }};
}

}  // namespace Devaze::Game::ProcTex::Sdf
