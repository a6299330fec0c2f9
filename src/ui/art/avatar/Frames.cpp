/*
 * Makes the ring-shaped frame around an avatar as a texture, computing each pixel on its own.
 * AvatarFrame finds the style by its id and hands a FramePainter to Make, which calls it with
 * pixel positions. The painter first works out how much of the pixel the ring covers, then builds
 * the colour in layers: metal, bevel, speckle, and the ornaments that the style asks for. The
 * ring's coverage becomes the alpha at the very end, so it trims the ornaments as well.
 */
#include <optional>

#include "ui/art/AvatarArt.h"
#include "ui/art/Surfaces.h"

namespace Devaze::Game::ProcTex {
namespace {

// These three belong together: 0.83 + 0.17 puts the outer edge at 1, and 0.915 is the middle of
// the band, where the ornaments sit.
constexpr float kInnerRadius = 0.83f;
constexpr float kRingWidth = 0.17f;
constexpr float kOrnamentRadius = 0.915f;

// Each extra is a bit of its own, so a style can combine them: kRope | kRainbow is 3, and both
// tests find their bit.
enum Extras { kNoExtras = 0, kRope = 1, kRainbow = 2, kBeads = 4 };

struct FrameStyle {
    std::string_view id;
    uint32_t light, mid, dark;
    int extras = kNoExtras;
    std::optional<uint32_t> gem;
};

// Stands outside kStyles, as the fallback for an id that is not in the table.
constexpr FrameStyle kPlainGold{"", 0xFFF1BE, 0xE3BC60, 0x8A6420};
constexpr FrameStyle kStyles[] = {
    {"bronze", 0xF0B27A, 0xB86B35, 0x4A2410, kRope},
    {"prata", 0xFFFFFF, 0xB5BCCB, 0x4E5568, kRope},
    {"esmeralda", 0x9BF0C0, 0x2FA66C, 0x0B4A2E, kNoExtras, 0x3DF08F},
    {"ouro", 0xFFF3C4, 0xE3BC60, 0x6E4C0F, kBeads},
    {"rubi", 0xFFB0BC, 0xD43A52, 0x520A18, kNoExtras, 0xFF4D6A},
    {"safira", 0xB8D0FF, 0x3F6FE0, 0x0E2260, kNoExtras, 0x5CA0FF},
    {"diamante", 0xFFFFFF, 0xCFE8F7, 0x4F6F86, kRainbow},
    {"convite", 0xE6C9FF, 0x9B4FDB, 0x3A1259, kNoExtras, 0xC77DFF},
    {"neon", 0xC8FFF8, 0x18E6D2, 0x08333A, kNoExtras, 0xFF3DDB},
    {"jade", 0xD6F5DC, 0x4DAA78, 0x14402B, kBeads},
    {"platina", 0xFFFFFF, 0xDCE3EC, 0x5C6678, kRope | kRainbow},
    {"obsidiana", 0x8F86B8, 0x2A2540, 0x07050F, kNoExtras, 0xB26BFF},
    {"album_ouro", 0xFFFBD6, 0xF2C94C, 0x7A5208, kBeads, 0xFF5A5A},
};

Vec2 OnRing(float degrees) {
    return kOrnamentRadius * Vec2{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

/// Places spread evenly around the ring, the first half a step from the right.
template <int N>
std::array<Vec2, N> AroundRing() {
    std::array<Vec2, N> places;
    // Four places land at 45, 135, 225 and 315 degrees, eight at 22.5, 67.5 and so on.
    for (int i = 0; i < N; ++i) places[i] = OnRing((i + 0.5f) * 360 / N);
    return places;
}

class FramePainter {
public:
    FramePainter(const FrameStyle& style, int size) : _style(style), _size(size) {}

    Color operator()(int x, int y) const {
        const Vec2 point = FromMiddle(x, y, _size);
        const float radius = Length(point.x, point.y);
        // Inside the outer circle and outside the inner one. A radius of 0.9 gives 1 * (1 - 0) =
        // 1, while 0.5 gives 1 * (1 - 1) = 0 and leaves early.
        const float ring = Coverage(radius - 1) * (1 - Coverage(radius - kInnerRadius));
        if (ring <= 0) return kClear;

        const float angle = std::atan2(point.y, point.x);
        const float across = Clamp01((radius - kInnerRadius) / kRingWidth);
        Color color = Lifted(Bevelled(Metal(angle, across), across), Speckle(x, y, 0.03f));
        if (_style.extras & kBeads) color = WithBead(color, point, angle);
        // Gems go over the beads, because at 45 degrees and its fellows a bead lies exactly where
        // a gem belongs.
        if (_style.gem) color = WithGems(color, point);
        if (_style.extras & kRainbow) color = WithSparkles(color, point);
        // Sparkles reach from 0.815 to 1.015 along a radius, past both edges of the ring; this
        // alpha cuts them off.
        return color.WithAlpha(ring);
    }

private:
    float Coverage(float distance) const { return Cov(distance, 2.f / _size); }

    /// `across` runs from 0 at the ring's inner edge to 1 at the outer one.
    Color Metal(float angle, float across) const {
        const float bulge = std::sin(kPi * across);
        // The light stands at 135 degrees (2.356 radians), where this is 1; it falls to 0 on the
        // opposite side. Squaring it below narrows the highlight.
        const float facingLight = std::cos(angle - 2.356f) * 0.5f + 0.5f;
        Color color = Lerp(_dark, Lerp(_mid, _light, facingLight * facingLight * bulge), 0.7f * bulge + 0.3f);
        if (_style.extras & kRope) {
            // The factor 26 has to stay a whole number, or the stripes would not meet where the
            // angle jumps from pi to -pi. The share of `across` slants them.
            color = Lerp(color, _dark, (std::sin(26 * angle + 6 * across) * 0.5f + 0.5f) * 0.22f);
        }
        if (_style.extras & kRainbow) {
            color = Lerp(color, FromHsv({Frac(angle / (2 * kPi) + 0.15f * across), 0.35f, 1}), 0.55f * bulge);
        }
        return color;
    }

    Color Bevelled(Color color, float across) const {
        // Is 1 at either edge and fades to 0 within 12% of the width, so the middle keeps its
        // metal.
        const float edge = std::max(Sstep(0.88f, 1, across), 1 - Sstep(0, 0.12f, across));
        return Lerp(color, _dark.Shaded(0.55f), edge * 0.85f);
    }

    Color WithBead(Color color, Vec2 point, float angle) const {
        constexpr float kDegreesApart = 15;
        // Only the nearest bead is tested: 50 degrees / 15 rounds to 3, the bead at 45. Neighbours
        // are about 0.24 apart and reach just 0.038, so no other can touch the pixel.
        const Vec2 nearest = OnRing(kDegreesApart * RoundToInt(angle * kRadToDeg / kDegreesApart));
        const float distance = glm::distance(point, nearest);
        color = Over(color, _light, Coverage(distance - 0.028f) * 0.95f);
        return Over(color, _dark, Coverage(std::abs(distance - 0.032f) - 0.006f) * 0.6f);
    }

    // Call it only for a style with a gem, since the optional is dereferenced unchecked. The discs
    // are stacked from the largest, the dark setting, to the glint.
    Color WithGems(Color color, Vec2 point) const {
        for (const Vec2 gem : _gems) {
            const float distance = glm::distance(point, gem);
            const float fromGlint = glm::distance(point, gem + Vec2{-0.025f, 0.025f});
            color = Over(color, _dark.Shaded(0.6f), Coverage(distance - 0.088f));
            color = Over(color, Hex(*_style.gem), Coverage(distance - 0.07f));
            color = Over(color, kWhite, Coverage(fromGlint - 0.022f) * 0.85f);
        }
        return color;
    }

    Color WithSparkles(Color color, Vec2 point) const {
        const auto bar = [&](float along, float aside) {
            return Coverage(std::max(std::abs(along) - 0.1f, std::abs(aside) - 0.011f)) * 0.9f;
        };
        for (const Vec2 sparkle : _sparkles) {
            const Vec2 away = point - sparkle;
            const float dot = Coverage(Length(away.x, away.y) - 0.035f);
            // Taking the largest of the three keeps the centre, where dot and bars overlap, from
            // being counted twice.
            color = Over(color, kWhite, std::max({dot, bar(away.x, away.y), bar(away.y, away.x)}));
        }
        return color;
    }

    FrameStyle _style;
    int _size;
    // Members are initialised in the order of their declaration, so _style has to stay above these
    // colours.
    Color _light = Hex(_style.light), _mid = Hex(_style.mid), _dark = Hex(_style.dark);
    std::array<Vec2, 4> _gems = AroundRing<4>();
    std::array<Vec2, 8> _sparkles = AroundRing<8>();
};

}  // namespace

TexturePtr AvatarFrame(int size, std::string_view id) {
    const FrameStyle* style = FindBy(kStyles, &FrameStyle::id, id);
    return Make(size, size, FramePainter(style ? *style : kPlainGold, size));
}

}  // namespace Devaze::Game::ProcTex
