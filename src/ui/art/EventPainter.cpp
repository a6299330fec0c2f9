/*
 * Builds shapes as point tests with a bounding box, and paints them by sampling. Painter visits
 * just the pixels of the box, counts how many of nine samples the test accepts, and passes that
 * share to a blend. A box that is too small therefore cuts its shape off. The tests hold their
 * data by value, so a shape outlives the arguments it was made from.
 */
#include "ui/art/EventPainter.h"

#include <glm/common.hpp>

namespace Devaze::Game::EventArt {

Shape Ell(float cx, float cy, float rx, float ry) {
    const Vec2 centre{cx, cy};
    const Vec2 radii{rx, ry};
    return {centre - radii, centre + radii, [=](Vec2 at) {
                const Vec2 onUnitCircle = (at - centre) / radii;
                return glm::dot(onUnitCircle, onUnitCircle) <= 1;
            }};
}

Shape Disc(float cx, float cy, float radius) {
    return Ell(cx, cy, radius, radius);
}

Shape Box(float left, float bottom, float right, float top) {
    return RBox(left, bottom, right, top, 0);
}

// A point is inside when it lies within the radius of the core, the rectangle shrunk by the radius
// on all sides. The radius may be at most half the shorter side, or the clamp's limits cross.
Shape RBox(float left, float bottom, float right, float top, float radius) {
    const Vec2 low{left, bottom};
    const Vec2 high{right, top};
    return {low, high, [=](Vec2 at) {
                const Vec2 beyondCore = at - glm::clamp(at, low + radius, high - radius);
                return glm::dot(beyondCore, beyondCore) <= radius * radius;
            }};
}

Shape Poly(std::vector<Vec2> corners) {
    // The box starts inside out and grows with the corners, which have to be read before they are
    // moved into the test.
    Shape polygon{.low = {1, 1}, .high = {0, 0}};
    for (const Vec2 corner : corners) {
        polygon.low = glm::min(polygon.low, corner);
        polygon.high = glm::max(polygon.high, corner);
    }
    polygon.contains = [outline = std::move(corners)](Vec2 at) {
        bool inside = false;
        for (size_t next = 0, last = outline.size() - 1; next < outline.size(); last = next++) {
            const Vec2 from = outline[last];
            const Vec2 to = outline[next];
            // The half-open comparison counts a corner shared by two edges once, and leaves out
            // level edges, which would divide by zero below.
            const bool spansRow = (at.y < from.y) != (at.y < to.y);
            if (spansRow && at.x < to.x + (from.x - to.x) * (at.y - to.y) / (from.y - to.y)) inside = !inside;
        }
        return inside;
    };
    return polygon;
}

Shape Star(float cx, float cy, float outer, float inner, int points, float degrees) {
    std::vector<Vec2> corners;
    // Tips and inner corners alternate. Five points give ten corners 36° apart, so a star at 90°
    // has its tips at 90°, 162° and so on.
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = (i * 180.f / points + degrees) * kDegToRad;
        const float radius = i % 2 == 0 ? outer : inner;
        corners.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
    }
    return Poly(std::move(corners));
}

// Testing both at once covers a sample once, where two separate fills would blend twice in the
// overlap.
Shape Or(const Shape& a, const Shape& b) {
    return {glm::min(a.low, b.low), glm::max(a.high, b.high),
            [=](Vec2 at) { return a.contains(at) || b.contains(at); }};
}

template <class Blend>
void Painter::Cover(const Shape& shape, Blend blend) {
    const float size = _picture.Width();
    // The samples sit at 1/6, 1/2 and 5/6 of a pixel. Five hits out of nine give a coverage of
    // about 0.56.
    const auto sampleAt = [=](int pixel, int third) { return (pixel + (third + 0.5f) / 3) / size; };
    _picture.Within(shape.low * size, shape.high * size, [&](int x, int y, Color& color) {
        int hits = 0;
        for (int i = 0; i < 9; ++i) hits += shape.contains({sampleAt(x, i % 3), sampleAt(y, i / 3)});
        if (hits > 0) color = blend(color, hits / 9.f);
    });
}

void Painter::Fill(const Shape& shape, Color color) {
    Cover(shape, [&](Color under, float coverage) { return ProcTex::Layer(under, color, coverage); });
}

void Painter::Erase(const Shape& shape) {
    Cover(shape, [](Color under, float coverage) { return ProcTex::Covered(under, 1 - coverage); });
}

}  // namespace Devaze::Game::EventArt
