/*
 * Prepares pictures for GL by premultiplying them and shrinking them by area averages. Shrunk
 * first sums the covered source rows into one row of floats, then averages along that row, so
 * rounding to bytes happens once per pixel. ForEachCovered supplies the weights for both
 * directions.
 */
#include "platform/gfx/Resample.h"

#include <algorithm>

namespace Devaze::Platform {
namespace {

/// Calls `add(source, share)` for the pixels of a row of `from` that pixel `index` of a row of `to` covers.
template <class Add>
void ForEachCovered(int index, int from, int to, Add add) {
    // Positions are counted in units of 1 / to of a source pixel, which keeps them whole. From 3
    // pixels to 2, index 0 spans 0 to 3: source 0 overlaps by 2 and source 1 by 1, for shares of
    // 2/3 and 1/3. The shares add up to 1.
    const int64_t start = int64_t{index} * from;
    const int64_t end = start + from;
    for (int64_t source = start / to; source * to < end; ++source) {
        const int64_t overlap = std::min(end, (source + 1) * to) - std::max(start, source * to);
        add(static_cast<int>(source), static_cast<float>(overlap) / from);
    }
}

}  // namespace

Bitmap Premultiplied(Bitmap picture) {
    for (Color32& pixel : picture.Pixels()) {
        if (pixel.a == 255) continue;
        const auto times = [alpha = pixel.a](int channel) {
            // Adding 127 rounds to the nearest value: 100 at alpha 128 gives 12927 / 255 = 50.
            return static_cast<uint8_t>((channel * alpha + 127) / 255);
        };
        pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
    }
    return picture;
}

Bitmap Shrunk(Bitmap picture, int width, int height) {
    if (width == picture.Width() && height == picture.Height()) return picture;

    Bitmap result(width, height);
    std::vector<Color> row(picture.Width());
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, kClear);
        ForEachCovered(y, picture.Height(), height, [&](int source, float share) {
            const Color32* pixel = &picture.At(0, source);
            for (Color& sum : row) {
                // Dividing by 255 brings the byte channels to the range 0 to 1.
                sum = sum + Color(pixel->r, pixel->g, pixel->b, pixel->a) * (share / 255);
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
