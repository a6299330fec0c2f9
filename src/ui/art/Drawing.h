#pragma once

#include "ui/art/ProcTex.h"

namespace Devaze::Game::ProcTex {

/// A picture that is painted in several passes. It holds floats, so that the passes add no rounding.
class Drawing {
public:
    /// Transparent.
    Drawing(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height) {}

    template <class PixelFunction>
    Drawing(int width, int height, PixelFunction pixel) : Drawing(width, height) {
        Within({0, 0}, {width, height}, [&](int x, int y, Color& color) { color = pixel(x, y); });
    }

    int Width() const { return _width; }
    int Height() const { return _height; }
    Color& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }

    /// Calls `paint(x, y, color)` for the pixels from one corner to the other, rounded outwards, that exist.
    template <class Painter>
    void Within(Vec2 low, Vec2 high, Painter paint) {
        const int left = std::max(FloorToInt(low.x), 0);
        const int right = std::min(CeilToInt(high.x), _width - 1);
        const int top = std::min(CeilToInt(high.y), _height - 1);
        for (int y = std::max(FloorToInt(low.y), 0); y <= top; ++y) {
            for (int x = left; x <= right; ++x) paint(x, y, At(x, y));
        }
    }

    TexturePtr ToTexture() const {
        return Make(_width, _height, [next = _pixels.data()](int, int) mutable { return *next++; });
    }

private:
    int _width;
    int _height;
    std::vector<Color> _pixels;
};

}  // namespace Devaze::Game::ProcTex
