#include "ui/art/CourtPainter.h"

#include "ui/art/CardPips.h"

namespace Devaze::Game::ProcTex::Court {
namespace {

constexpr float kRimWidth = 0.0055f;

float ToSegment(Vec2 point, Vec2 from, Vec2 to, float slack) {
    const Vec2 along = to - from;
    return glm::length(point - from -
                       along * Clamp01(glm::dot(point - from, along) / (glm::dot(along, along) + slack)));
}

bool IsLeftOf(Vec2 point, Vec2 from, Vec2 to) {
    return (to.x - from.x) * (point.y - from.y) > (to.y - from.y) * (point.x - from.x);
}

}  // namespace

Shape Disc(Vec2 centre, float radius) {
    return [=](Vec2 at) { return glm::distance(at, centre) - radius; };
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    return [=](Vec2 at) { return Ell(at.x, at.y, centre.x, centre.y, radii.x, radii.y); };
}

Shape Segment(Vec2 from, Vec2 to, float radius) {
    return [=](Vec2 at) { return ToSegment(at, from, to, 0.000001f) - radius; };
}

Shape Box(Vec2 centre, Vec2 halfSize, float radius) {
    return [=](Vec2 at) { return RoundBox(at.x - centre.x, at.y - centre.y, halfSize.x, halfSize.y, radius); };
}

Shape Triangle(Vec2 a, Vec2 b, Vec2 c) {
    return [=](Vec2 at) {
        const float edge = std::min({ToSegment(at, a, b, 0), ToSegment(at, b, c, 0), ToSegment(at, c, a, 0)});
        const bool side = IsLeftOf(at, a, b);
        return IsLeftOf(at, b, c) == side && IsLeftOf(at, c, a) == side ? -edge : edge;
    };
}

Shape Above(float y, Shape shape) {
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
    for (int y = height / 2; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 at = ToCardUnits(_card, {x + 0.5f, y + 0.5f});
            const float distance = shape(at);
            const float pixelsAway = (distance - grownBy) / _pixelSize - 0.5f;
            if (pixelsAway >= 0) {
                x += static_cast<int>(pixelsAway);
                continue;
            }
            Color& upper = _card.At(x, y);
            upper = blend(upper, at, distance);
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
        const Color rim = Over(under, Ink, Cov(distance - kRimWidth, _pixelSize));
        return Over(rim, at.x < 0 ? left : right, Cov(distance, _pixelSize));
    });
}

void CourtPainter::Clipped(const Shape& shape, const Shape& clip, Color fill, float alpha) {
    Paint(shape, 0, [&](Color under, Vec2 at, float distance) {
        return Over(under, fill, Cov(distance, _pixelSize) * Cov(clip(at), _pixelSize) * alpha);
    });
}

}  // namespace Devaze::Game::ProcTex::Court
