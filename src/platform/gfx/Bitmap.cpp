/*
 * Loads and saves image files through stb, and samples a bitmap between its pixels. Loading and
 * saving both pass through CopyFlipped, because memory holds the rows in the opposite order to
 * files and the same flip serves both ways.
 */
#include "platform/gfx/Bitmap.h"

#include <cstring>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/Error.h"

namespace Devaze::Platform {
namespace {

constexpr int kChannels = 4;

/// Files hold the top row first.
void CopyFlipped(const Color32* from, Bitmap& to) {
    for (int y = to.Height() - 1; y >= 0; --y, from += to.Width()) {
        std::memcpy(&to.At(0, y), from, to.Width() * sizeof(Color32));
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::string& path) {
    int width = 0;
    int height = 0;
    // Asks for four channels whatever the file holds, so that the bytes can be copied as Color32.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(path.c_str(), &width, &height, nullptr, kChannels),
                                                           stbi_image_free);
    if (!pixels || width < 1 || height < 1) return std::nullopt;

    Bitmap bitmap(width, height);
    CopyFlipped(reinterpret_cast<const Color32*>(pixels.get()), bitmap);
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    Bitmap topFirst(_width, _height);
    CopyFlipped(_pixels.data(), topFirst);
    if (!stbi_write_png(path.c_str(), _width, _height, kChannels, topFirst._pixels.data(), _width * kChannels)) {
        throw Error("Não foi possível gravar " + path);
    }
}

Color Bitmap::Sample(float u, float v) const {
    // Pixel centres lie at halves: with a width of 4, u = 0.5 gives 1.5, midway between pixels 1
    // and 2. Clamping before the cast keeps the indices in range, provided the bitmap has a pixel.
    const float x = Clamp(u * _width - 0.5f, 0, _width - 1);
    const float y = Clamp(v * _height - 0.5f, 0, _height - 1);
    const int left = static_cast<int>(x);
    // In the last column both neighbours are the same pixel, so nothing beyond the edge is read.
    const int right = Clamp(left + 1, 0, _width - 1);
    const int bottom = static_cast<int>(y);
    const auto across = [&](int row) { return Lerp(At(left, row).ToColor(), At(right, row).ToColor(), x - left); };
    return Lerp(across(bottom), across(Clamp(bottom + 1, 0, _height - 1)), y - bottom);
}

}  // namespace Devaze::Platform
