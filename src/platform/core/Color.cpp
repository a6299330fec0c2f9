/*
 * Converts colours between RGB and HSV, with the hue as a fraction of a full turn: blue is 4/6.
 */
#include "platform/core/Color.h"

#include <algorithm>

namespace Devaze::Platform {

Hsv ToHsv(Color color) {
    const auto [low, high] = std::minmax({color.r, color.g, color.b});
    const float span = high - low;
    // Greys and black have no hue, and would divide by zero below.
    if (span <= 0 || high <= 0) return {0, 0, high};

    const float sixths = high == color.r   ? (color.g - color.b) / span
                         : high == color.g ? 2 + (color.b - color.r) / span
                                           : 4 + (color.r - color.g) / span;
    return {Frac(sixths / 6), span / high, high};
}

Color FromHsv(Hsv hsv) {
    const auto channel = [&](float offset) {
        // For pure red, offset 5 clamps to 0 and gives 1, while offsets 3 and 1 give 0.
        const float sixths = Repeat(offset + hsv.h * 6, 6);
        return hsv.v * (1 - hsv.s * Clamp01(std::min(sixths, 4 - sixths)));
    };
    return {channel(5), channel(3), channel(1)};
}

}  // namespace Devaze::Platform
