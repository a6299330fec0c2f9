#pragma once

#include <functional>

#include "ui/art/Drawing.h"

/// The tools that the court figures are drawn with, all in card units.
namespace Devaze::Game::ProcTex::Court {

inline constexpr Color Ink{0.11f, 0.07f, 0.12f};

/// A signed distance. Along a row it must change no faster than x does, since the painter skips ahead by it.
using Shape = std::function<float(Vec2)>;

Shape Disc(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
Shape Segment(Vec2 from, Vec2 to, float radius);
Shape Box(Vec2 centre, Vec2 halfSize, float radius);
Shape Triangle(Vec2 a, Vec2 b, Vec2 c);
/// The part of a shape above a height, and the part below it.
Shape Above(float y, Shape shape);
Shape Below(float y, Shape shape);

/// Paints layers on the upper half of a card, and the same turned by 180° on the lower half.
class CourtPainter {
public:
    explicit CourtPainter(Drawing& card);

    void Flat(const Shape& shape, Color fill, float alpha = 1);
    /// With a rim of ink outside it.
    void Outlined(const Shape& shape, Color fill) { Outlined(shape, fill, fill); }
    /// In one colour left of the card's middle and in another right of it.
    void Outlined(const Shape& shape, Color left, Color right);
    /// Only where it lies on `clip`.
    void Clipped(const Shape& shape, const Shape& clip, Color fill, float alpha = 1);

private:
    template <class Blend>
    void Paint(const Shape& shape, float grownBy, Blend blend);

    Drawing& _card;
    float _pixelSize;
};

}  // namespace Devaze::Game::ProcTex::Court
