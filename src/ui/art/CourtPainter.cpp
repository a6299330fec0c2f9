/*
 * Builds shapes as signed distance functions and paints them in layers on a court card. The
 * factories wrap the Sdf primitives as Shape values, and Above and Below cut them. Flat, Outlined
 * and Clipped each pass a blend to Paint, which walks the upper half, skips empty stretches by
 * distance and copies each result to the opposite point. Layers blend over what is already there,
 * so the order of calls decides what covers what.
 */
#include "ui/art/CourtPainter.h"

#include "ui/art/CardPips.h"
#include "ui/art/Sdf.h"

namespace Devaze::Game::ProcTex::Court {
namespace {

constexpr float kRimWidth = 0.0055f;

Shape From(Sdf::Shape auto shape) {
    // Captures a copy, so the returned Shape stays valid after the factory's local primitive is
    // gone.
    return [=](Vec2 at) { return shape(at.x, at.y); };
}

}  // namespace

Shape Disc(Vec2 centre, float radius) {
    return From(Sdf::Disc{centre.x, centre.y, radius});
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    return From(Sdf::Ellipse{centre.x, centre.y, radii.x, radii.y});
}

Shape Segment(Vec2 from, Vec2 to, float radius) {
    return From(Sdf::Seg{from.x, from.y, to.x, to.y, radius});
}

Shape Box(Vec2 centre, Vec2 halfSize, float radius) {
    return From(Sdf::Box{centre.x, centre.y, halfSize.x, halfSize.y, radius});
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    return From(Sdf::Tri{a, b, c});
}

Shape Above(float y, Shape shape) {
    // The larger of two distances is the intersection. Below the line `y - at.y` is positive, so
    // such points count as outside even when they lie within the shape.
    return [y, whole = std::move(shape)](Vec2 at) { return std::max(whole(at), y - at.y); };
}

Shape Below(float y, Shape shape) {
    return [y, whole = std::move(shape)](Vec2 at) { return std::max(whole(at), at.y - y); };
}

CourtPainter::CourtPainter(Drawing& card) : _card(card), _pixelSize(kCardUnits.x / card.Width()) {}

template <class Blend>
void CourtPainter::Paint(const Shape& shape, float grownBy, Blend blend) {
    const int width = _card.Width();
    const int height = _card.Height();
    // Card units have y upwards and rows run the same way, so the rows from the middle on are the
    // upper half.
    for (int y = height / 2; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at = ToCardUnits(_card, {x + 0.5f, y + 0.5f});
            const float distance = shape(at);
            // Pixels still to go before the shape's soft edge, which extends half a pixel
            // outwards. `grownBy` widens the area for blends that paint outside the shape.
            const float pixelsAway = (distance - grownBy) / _pixelSize - 0.5f;
            if (pixelsAway >= 0) {
                // The loop adds one more step itself. At 7.3 pixels from the shape this is 6.8, so
                // x moves 6 + 1 = 7 and cannot have passed the edge.
                x += static_cast<int>(pixelsAway);
                continue;
            }
            Color& upper = _card.At(x, y);
            upper = blend(upper, at, distance);
            // The lower half receives the finished colour and is not blended itself, so whatever
            // was at that pixel before is replaced.
            _card.At(width - 1 - x, height - 1 - y) = upper;
        }
    }
}

void CourtPainter::Flat(const Shape& shape, Color fill, float alpha) {
    Paint(shape, 0,
          [&](Color under, Vec2, float distance) { return Over(under, fill, Cov(distance, _pixelSize) * alpha); });
}

void CourtPainter::Outlined(const Shape& shape, Color left, Color right) {
    Paint(shape, kRimWidth, [&](Color under, Vec2 at, float distance) {
        // Ink covers the grown shape first and the fill then covers the shape itself, which leaves
        // ink only in the rim. Paint has to be given the same rim width, or it would skip those
        // pixels.
        const Color rim = Over(under, Ink, Cov(distance - kRimWidth, _pixelSize));
        return Over(rim, at.x < 0 ? left : right, Cov(distance, _pixelSize));
    });
}

void CourtPainter::Clipped(const Shape& shape, const Shape& clip, Color fill, float alpha) {
    Paint(shape, 0, [&](Color under, Vec2 at, float distance) {
        // Multiplying the coverages keeps both edges soft. `clip` plays no part in skipping along
        // the row, which goes by `shape` alone.
        return Over(under, fill, Cov(distance, _pixelSize) * Cov(clip(at), _pixelSize) * alpha);
    });
}

}  // namespace Devaze::Game::ProcTex::Court
