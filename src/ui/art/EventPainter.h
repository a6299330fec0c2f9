#pragma once

#include <functional>

#include "ui/art/Drawing.h"

/// The tools that the offers' symbols are drawn with, on the unit square with y up.
namespace Devaze::Game::EventArt {

struct Shape {
    /// The corners of a box that holds it.
    Vec2 low{};
    Vec2 high{};
    std::function<bool(Vec2)> contains;
};

Shape Ell(float cx, float cy, float rx, float ry);
Shape Disc(float cx, float cy, float radius);
Shape Box(float left, float bottom, float right, float top);
Shape RBox(float left, float bottom, float right, float top, float radius);
/// By the even-odd rule.
Shape Poly(std::vector<Vec2> corners);
/// Its first tip points at `degrees`, counter-clockwise from the right.
Shape Star(float cx, float cy, float outer, float inner, int points, float degrees);
Shape Or(const Shape& a, const Shape& b);

/// A square picture, transparent at first. A shape covers a pixel by the share of 3 × 3 samples that it contains.
class Painter {
public:
    explicit Painter(int size) : _picture(size, size) {}

    void Fill(const Shape& shape, Color color);
    /// Lowers the alpha and keeps the colour.
    void Erase(const Shape& shape);

    Sprite ToSprite() const { return _picture.ToTexture(); }

private:
    template <class Blend>
    void Cover(const Shape& shape, Blend blend);

    ProcTex::Drawing _picture;
};

}  // namespace Devaze::Game::EventArt
