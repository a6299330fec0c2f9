#pragma once

#include "ui/art/Sdf.h"

namespace Devaze::Game::ProcTex {

/// The centre of a pixel's column or row, on the square from -1 to 1.
inline float UnitCoordinate(int index, int size) {
    return 2 * (index + 0.5f) / size - 1;
}

/// A square picture, clear at first, on which shapes are painted back to front in a cartoon's style. Each stroke
/// visits only the pixels that its shape can reach.
class InkCanvas {
public:
    /// The outline's colour and width.
    static constexpr Color InkC{0.12f, 0.07f, 0.11f};
    static constexpr float W = 0.034f;

    explicit InkCanvas(int size) : _size(size), _px(2.f / size), _centres(size), _colors(size * size) {
        for (int i = 0; i < size; ++i) _centres[i] = UnitCoordinate(i, size);
    }

    /// Of a column or a row.
    float Centre(int index) const { return _centres[index]; }
    Color At(int x, int y) const { return _colors[y * _size + x]; }
    /// The share of a pixel that a shape at this distance covers.
    float Coverage(float distance) const { return Cov(distance, _px); }

    /// Calls `paint(color, u, v)` for the pixels inside the bounds, to change their colour.
    void Each(Sdf::Bounds bounds, auto paint) {
        const int left = FirstFrom(bounds.left), right = FirstFrom(bounds.right);
        const int top = FirstFrom(bounds.top);
        for (int y = FirstFrom(bounds.bottom); y < top; ++y) {
            const float v = _centres[y];
            Color* const row = &_colors[y * _size];
            for (int x = left; x < right; ++x) paint(row[x], _centres[x], v);
        }
    }

    /// The shape, with a strength that is a function of (u, v).
    void Pattern(const Sdf::Shape auto& shape, Color color, auto strength) {
        Each(shape.Within(_px), [&](Color& under, float u, float v) {
            const float coverage = Coverage(shape(u, v));
            if (coverage > 0) under = Over(under, color, coverage * strength(u, v));
        });
    }

    void Fill(const Sdf::Shape auto& shape, Color color, float strength = 1) {
        Pattern(shape, color, [=](float, float) { return strength; });
    }

    /// The shape inside a dark outline.
    void Ink(const Sdf::Shape auto& shape, Color color) {
        Each(shape.Within(W + _px), [&](Color& under, float u, float v) {
            const float distance = shape(u, v);
            under = Over(Over(under, InkC, Coverage(distance - W)), color, Coverage(distance));
        });
    }

    /// The part of the shape inside the window.
    void Clip(const Sdf::Shape auto& shape, const Sdf::Shape auto& window, Color color, float strength = 1) {
        Pattern(shape, color, [&](float u, float v) { return Coverage(window(u, v)) * strength; });
    }

    /// The part of the shape outside `lit`. With `lit` the same shape moved towards the light, it shades the far rim.
    void Crescent(const Sdf::Shape auto& shape, const Sdf::Shape auto& lit, Color color, float strength) {
        Pattern(shape, color, [&](float u, float v) { return (1 - Coverage(lit(u, v))) * strength; });
    }

private:
    /// The first column or row whose centre is not before the coordinate.
    int FirstFrom(float coordinate) const { return Clamp(CeilToInt((coordinate + 1) / _px - 0.5f), 0, _size); }

    int _size;
    float _px;
    std::vector<float> _centres;
    std::vector<Color> _colors;
};

}  // namespace Devaze::Game::ProcTex
