/*
 * Reads colours from text and paints the framed panel and the ribbon. Both pictures work out a
 * pixel from its position alone, the panel by its depth inside a rounded outline and the ribbon by
 * its height and its distance to the ends. Their darker and lighter tones come from Mul, which
 * clamps, so a factor above 1 can't leave the range.
 */
#include "ui/art/EventArt.h"

#include <charconv>
#include <memory>

#include "ui/art/ProcTex.h"
#include "ui/kit/Palette.h"

namespace Devaze::Game::EventArt {

Color Hex(std::string_view hex, Color fallback) {
    while (hex.starts_with('#')) hex.remove_prefix(1);
    if (hex.size() != 6) return fallback;

    uint32_t rgb = 0;
    const char* begin = std::to_address(hex.begin());
    const char* end = std::to_address(hex.end());
    // The parser stops at the first character that isn't a digit, so comparing its end rejects
    // text such as "12GG34" instead of taking the 12.
    return std::from_chars(begin, end, rgb, 16).ptr == end ? Color::Hex(rgb) : fallback;
}

Color Mul(Color color, float factor) {
    return {Clamp01(color.r * factor), Clamp01(color.g * factor), Clamp01(color.b * factor), color.a};
}

Sprite PanelFrame(Color top, Color bottom) {
    constexpr int kSize = 128;
    // The limits are tested from the edge inwards: gold to 5 pixels, a dark groove to 8, thinner
    // gold to 10.5, then the filling.
    const auto atDepth = [&](float depth, float up) {
        if (depth < 5) return Lerp(Lux::GoldDeep, Lux::GoldHi, up);
        if (depth < 8) return Mul(bottom, 0.55f);
        if (depth < 10.5f) return Lerp(Lux::GoldDeep, Lux::GoldHi, 0.4f + 0.5f * up);
        return Lerp(bottom, top, up) + kWhite * (Clamp01((up - 0.55f) * 1.4f) * 0.1f);
    };
    const auto pixel = [&](int x, int y) {
        const float edge = ProcTex::RoundedSdf(x, y, kSize, kSize, 34);
        return edge >= 0.5f ? kClear : atDepth(-edge, (y + 0.5f) / kSize).WithAlpha(ProcTex::Cov(edge));
    };
    return ProcTex::NineSlice(ProcTex::Make(kSize, kSize, pixel), 44);
}

Sprite Ribbon(Color color) {
    constexpr int kHeight = 96;
    return ProcTex::Make(512, kHeight, [=](int x, int y) {
        const float up = (y + 0.5f) / kHeight;
        // The end lies at 510 along the top and the bottom and at 474 halfway up, which cuts a
        // notch 36 pixels deep.
        const float rightEnd = 510 - 36 * (1 - 2 * std::abs(up - 0.5f));
        const float coverage = Clamp01(rightEnd - x) * Clamp01(x);
        if (coverage == 0) return kClear;

        const bool onDarkEdge = up < 0.06f || x <= 2;
        if (onDarkEdge) return Mul(color, 0.4f).WithAlpha(coverage);
        const Color cloth = Lerp(Mul(color, 0.62f), Mul(color, 1.12f), up);
        return Lerp(cloth, kWhite, up > 0.9f ? 0.35f : 0).WithAlpha(coverage);
    });
}

}  // namespace Devaze::Game::EventArt
