#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace Devaze::Platform {

/// A picture in plain memory: 8-bit RGBA with straight alpha, bottom row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {})
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill) {}

    /// A PNG or JPEG file; none when it is missing or broken.
    static std::optional<Bitmap> Load(const std::string& path);
    /// Throws an `Error` when the file cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return _width; }
    int Height() const { return _height; }

    Color32& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _width + x]; }
    const Color32& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Bilinear, with clamped edges; (0, 0) is the bottom-left corner and (1, 1) the top-right one.
    Color Sample(float u, float v) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Devaze::Platform
