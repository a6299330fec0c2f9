#include "platform/gfx/Resample.h"

#include <algorithm>

namespace Devaze::Platform {
namespace {

Color32 Premultiplied(Color32 pixel) {
    if (pixel.a == 255) return pixel;
    const auto times = [alpha = pixel.a](int channel) { return static_cast<uint8_t>((channel * alpha + 127) / 255); };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

/// Calls `add(source, share)` for the pixels of a row of `from` that pixel `index` of a row of `to` covers.
template <class Add>
void ForEachCovered(int index, int from, int to, Add add) {
    const int64_t start = int64_t{index} * from;
    const int64_t end = start + from;
    for (int64_t source = start / to; source * to < end; ++source) {
        const int64_t overlap = std::min(end, (source + 1) * to) - std::max(start, source * to);
        add(static_cast<int>(source), static_cast<float>(overlap) / from);
    }
}

}  // namespace

Bitmap PremultipliedAt(const Bitmap& picture, int width, int height) {
    Bitmap result(width, height);
    if (width == picture.Width() && height == picture.Height()) {
        std::ranges::transform(picture.Pixels(), result.Pixels().begin(), Premultiplied);
        return result;
    }

    std::vector<Color> row(picture.Width());
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, kClear);
        ForEachCovered(y, picture.Height(), height, [&](int sourceY, float share) {
            const Color32* pixel = &picture.At(0, sourceY);
            for (Color& sum : row) {
                sum = sum + Color(pixel->r, pixel->g, pixel->b, 255) * (pixel->a * share * (1.f / (255 * 255)));
                ++pixel;
            }
        });
        for (int x = 0; x < width; ++x) {
            Color mean;
            ForEachCovered(x, picture.Width(), width,
                           [&](int source, float share) { mean = mean + row[source] * share; });
            result.At(x, y) = Color32::From(mean);
        }
    }
    return result;
}

}  // namespace Devaze::Platform
