/*
 * Measures signed distances to curved strokes and triangles, and the boxes that hold them. A curve
 * is cut into chords once, when it is built; distances and bounds then come from the chords alone.
 * Both shapes compare squared distances and take a single root at the end.
 */
#include "ui/art/Sdf.h"

#include <limits>

namespace Devaze::Game::ProcTex::Sdf {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

}  // namespace

Bez::Bez(Vec2 start, Vec2 control, Vec2 end, float radius) {
    Vec2 from = start;
    for (int i = 0; i < Count(_chords); ++i) {
        // The last t is exactly 1, so the stroke ends at `end`, and each chord starts where the
        // one before it stopped.
        const float t = (i + 1.f) / Count(_chords);
        const Vec2 to = (1 - t) * (1 - t) * start + 2 * (1 - t) * t * control + t * t * end;
        _chords[i] = {from.x, from.y, to.x, to.y, radius};
        from = to;
    }
}

float Bez::operator()(float u, float v) const {
    float nearest = kFar;
    for (const Seg& chord : _chords) nearest = std::min(nearest, chord.SquaredDistance(u, v));
    // The chords share one radius, so the first one's will do.
    return std::sqrt(nearest) - _chords[0].radius;
}

Bounds Bez::Within(float margin) const {
    Bounds bounds = _chords[0].Within(margin);
    for (const Seg& chord : _chords) bounds = bounds.Joined(chord.Within(margin));
    return bounds;
}

float Tri::operator()(float u, float v) const {
    float nearest = kFar;
    int edgesOnTheLeft = 0;
    const auto measure = [&](Vec2 from, Vec2 to) {
        const float edgeX = to.x - from.x, edgeY = to.y - from.y;
        const float x = u - from.x, y = v - from.y;
        // The corners must differ, since an edge of no length would divide by zero.
        const float t = Clamp01((x * edgeX + y * edgeY) / (edgeX * edgeX + edgeY * edgeY));
        const float awayX = x - edgeX * t, awayY = y - edgeY * t;
        nearest = std::min(nearest, awayX * awayX + awayY * awayY);
        edgesOnTheLeft += x * edgeY > y * edgeX;
    };
    measure(a, b);
    measure(b, c);
    measure(c, a);
    // Inside, the point is on the same side of the three edges. Accepting 0 as well as 3 lets the
    // corners run either way round.
    const bool inside = edgesOnTheLeft == 0 || edgesOnTheLeft == 3;
    return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

Bounds Tri::Within(float margin) const {
    return {std::min({a.x, b.x, c.x}) - margin, std::min({a.y, b.y, c.y}) - margin, std::max({a.x, b.x, c.x}) + margin,
            std::max({a.y, b.y, c.y}) + margin};
}

}  // namespace Devaze::Game::ProcTex::Sdf
