/*
 * Paints the poker table and the things around it, each pixel from its position alone. The table
 * is the involved one: a single distance from its centre line decides whether a pixel is shadow,
 * rail or felt, and the cup holders are painted on top. The helpers work in world units and take
 * the size of a pixel in those units, so edges stay one pixel soft at any resolution. The smaller
 * painters measure from the middle of the picture or along its sides.
 */
#include "ui/art/PokerRoom.h"

#include "ui/art/Surfaces.h"

namespace Devaze::Game::ProcTex {
namespace {

// Where each ring of the table top ends, in world units from its centre line.
constexpr float kFeltEnd = 2.46f;
// These must keep rising, since each ring starts where the one inside it ends.
constexpr float kLightLineEnd = 2.5f;
constexpr float kWoodEnd = 2.62f;
constexpr float kTrimEnd = 2.67f;
constexpr float kPaddingEnd = 3.1f;
constexpr float kShadowEnd = 3.7f;

constexpr float kBettingLine = 1.95f;
constexpr float kCupHolderReach = 0.25f;

// Each ring's colour, from its inner side (0) to its outer one (1).

Color PaddedRail(float across) {
    const float light = 0.05f + 0.13f * Sheen(across, 0.45f, 0.22f);
    return {0.018f + 0.3f * light, 0.04f + 0.55f * light, 0.15f + 1.55f * light};
}

Color GoldTrim(float across) {
    // The factor runs from 0.55 at the sides to 0.85 in the middle, which brings the red of 1.12
    // down to 0.95 at its brightest.
    return Color{1.12f, 0.88f, 0.46f}.Shaded(0.55f + 0.3f * std::sin(kPi * across));
}

Color WoodenRail(float across) {
    const float light = Sheen(across, 0.35f, 0.3f);
    return {0.3f + 0.22f * light, 0.08f + 0.09f * light, 0.055f + 0.07f * light};
}

// The colour is the same all across, but the parameter is needed to fit TableRing::Shade.
Color LightLine(float /*across*/) {
    return {0.96f, 0.86f, 0.58f};
}

// A ring between two distances from the centre line. Shade is given 0 at From and 1 at To.
struct TableRing {
    float From;
    float To;
    Color (*Shade)(float across);
};

constexpr std::array<TableRing, 4> kRings{{
    {kTrimEnd, kPaddingEnd, PaddedRail},
    {kWoodEnd, kTrimEnd, GoldTrim},
    {kLightLineEnd, kWoodEnd, WoodenRail},
    {kFeltEnd, kLightLineEnd, LightLine},
}};

/// The shadow and the rings around the felt.
Color Rails(float distance, float pixel) {
    // The shadow fades out 0.55 units beyond the padding, at 3.65, so cutting the picture off at
    // kShadowEnd (3.7) leaves no visible edge.
    Color color{0, 0, 0, 0.5f * (1 - Smooth01((distance - kPaddingEnd) / 0.55f))};
    for (const TableRing& ring : kRings) {
        // The product of the two coverages softens both sides of the ring.
        const float coverage = Cov(distance - ring.To, pixel) * Cov(ring.From - distance, pixel);
        if (coverage > 0) color = Over(color, ring.Shade(InverseLerp(ring.From, ring.To, distance)), coverage);
    }
    return color;
}

// `dx` and `dy` are measured from the holder's centre. The cheap test on `dy` rejects most rows
// before the square root is taken.
Color WithCupHolder(Color color, float dx, float dy, float pixel) {
    if (std::abs(dy) > kCupHolderReach) return color;
    const float radius = Length(dx, dy);
    if (radius > kCupHolderReach) return color;

    const float well = 0.02f + 0.08f * Clamp01((radius - 0.05f) / 0.12f);
    // The metal disc goes first and the dark well covers all but its outer 0.04 units. The reach
    // of 0.25 leaves 0.06 units for the soft edge, enough while a pixel is no larger than 0.12
    // units.
    color = Over(color, {0.72f, 0.72f, 0.75f}, Cov(radius - 0.19f, pixel));
    return Over(color, {well, well, 1.1f * well}, Cov(radius - 0.15f, pixel));
}

}  // namespace

TexturePtr Table(int width, int height, float worldWidth, float worldHeight, float halfLen, Color feltCenter,
                 Color feltEdge, std::span<const Vec2> cupHolders) {
    // Only the width is used, so worldHeight / height should give the same value; otherwise the
    // softness is wrong along y.
    const float pixel = worldWidth / width;

    // The holders sit on the rail, so most of the picture need not look at them.
    float holdersFrom = kShadowEnd;
    for (const Vec2 holder : cupHolders) {
        // A pixel within reach of a holder cannot be nearer to the centre line than this. A holder
        // at 2.86 gives 2.61, and everything further in skips the loop.
        holdersFrom = std::min(holdersFrom, StadiumDist(holder.y, holder.x, halfLen) - kCupHolderReach);
    }

    const auto felt = [=](float distance, float worldY, float grain) {
        const Color cloth = Lifted(Lerp(feltCenter, feltEdge, std::pow(distance / kFeltEnd, 1.8f)), grain);
        const float towardsEnds = 1 - 0.12f * std::abs(worldY) / (halfLen + kFeltEnd);
        // The cloth darkens from 2.28 to its end at 2.46, where 72% of the light is left.
        const float underRail = 1 - 0.28f * Smooth01((distance - 2.28f) / 0.18f);
        const Color lit = cloth.Shaded(towardsEnds * underRail).WithAlpha(1);
        // The betting line is three pixels wide at any scale, because its width is given in pixels
        // and not in units.
        return std::abs(distance - kBettingLine) < 1.5f * pixel ? Lerp(lit, kWhite, 0.12f) : lit;
    };

    // The copied span still points at the caller's holders, which need to live only until Make
    // returns.
    return Make(width, height, [=](int x, int y) {
        const float worldX = worldWidth * Along(x, width) - worldWidth / 2;
        const float worldY = worldHeight * Along(y, height) - worldHeight / 2;
        // StadiumDist lays its segment along its first argument, so y is passed first to make the
        // table run along y.
        const float distance = StadiumDist(worldY, worldX, halfLen);
        if (distance > kShadowEnd) return kClear;

        const float onFelt = Cov(distance - kFeltEnd, pixel);
        // Rails are worked out only where the felt does not fully cover the pixel, and the felt is
        // then blended over them.
        Color color = onFelt < 1 ? Rails(distance, pixel) : kClear;
        if (onFelt > 0) color = Over(color, felt(distance, worldY, Speckle(x, y, 0.03f)), onFelt);

        if (distance < holdersFrom) return color;
        for (const Vec2& holder : cupHolders) color = WithCupHolder(color, worldX - holder.x, worldY - holder.y, pixel);
        return color;
    });
}

TexturePtr FeltOval(int width, int height, Color feltCenter, Color feltEdge, Color railLine) {
    constexpr Color kRail{0.07f, 0.06f, 0.06f};
    constexpr float kClothEnd = 0.82f, kLineEnd = 0.86f;
    // The margin of 2 pixels means that both sides must be larger than 4, or a radius is no longer
    // positive.
    const float radiusX = width / 2.f - 2;
    const float radiusY = height / 2.f - 2;
    // 1.5 pixels as a share of the smaller radius. With a radius of 30 it is 0.05, so the alpha
    // falls from 1 at 0.95 to 0 at the outline.
    const float softness = 1.5f / std::min(radiusX, radiusY);

    return Make(width, height, [=](int x, int y) {
        const float out = Length((x + 0.5f - width / 2.f) / radiusX, (y + 0.5f - height / 2.f) / radiusY);
        const float alpha = Clamp01((1 - out) / softness);
        if (alpha <= 0) return kClear;
        if (out > kClothEnd) return (out > kLineEnd ? kRail : railLine).WithAlpha(alpha);

        // The two waves multiply to a faint weave that shifts the brightness by at most 0.012.
        const float weave = std::sin(y * 1.3f) * std::sin(x * 1.7f) * 0.012f;
        return Lifted(Lerp(feltCenter, feltEdge, (out / kClothEnd) * (out / kClothEnd)), weave).WithAlpha(alpha);
    });
}

TexturePtr Carpet(int size, Color baseColor, Color lineColor, Color dotColor) {
    const auto pixel = [=](int x, int y) {
        const Vec2 point{Along(x, size), Along(y, size)};
        // The sum and the difference of the coordinates are axes along the diagonals. The dots lie
        // in the middle of the picture's sides, such as (0.5, 0), so each is completed by the
        // neighbouring tile.
        const float toDot = Length(Frac(point.x + point.y) - 0.5f, Frac(point.x - point.y) - 0.5f);
        const float glow = (1 - std::min(2.2f * toDot, 1.f)) * 0.5f;
        const float grain = Speckle(x, y, 0.03f);

        const Color woven = Lifted(baseColor, OnEvenCheck(x, y) ? 0.008f : -0.004f).WithAlpha(1);
        // The added colours have an alpha of 0, which keeps the cloth opaque.
        const Color pile = woven + Color{0.4f, 1, 1, 0} * grain + Color{0.01f, 0.03f, 0.05f, 0} * glow;
        const Color lined = Lerp(pile, lineColor, FadeOut(0.012f, 0.03f, ToLattice(point, 1)) * 0.6f);
        return Lerp(lined, dotColor, FadeOut(0.05f, 0.095f, toDot) * 0.38f);
    };
    return Make(size, size, pixel, Wrap::Repeat);
}

TexturePtr Spotlight(int size, Color color, float alpha) {
    return Make(size, size, [=](int x, int y) {
        return color.WithAlpha(alpha * std::pow(FadeOut(0.05f, 1, glm::length(FromMiddle(x, y, size))), 1.4f));
    });
}

TexturePtr Vignette(int size, float strength) {
    return Make(size, size, [=](int x, int y) {
        // After the division the corners are at 1 and the middle of a side at 0.71. Darkening
        // starts at 0.5, so the sides are already partly dark.
        return Color{0.005f, 0.012f, 0.05f, strength * Sstep(0.5f, 1, glm::length(FromMiddle(x, y, size)) / 1.4142f)};
    });
}

TexturePtr Scrim(int height, Color color, float alphaBottom, float alphaTop) {
    return Make(4, height,
                [=](int, int y) { return color.WithAlpha(Lerp(alphaBottom, alphaTop, Smooth01(Along(y, height)))); });
}

TexturePtr Chair(int size) {
    // Positions and sizes are in units of half the picture, from its middle.
    struct Piece {
        float X, Y, HalfWidth, HalfHeight, Radius;
        Color Paint;
    };
    // Painted in this order, so the cushion must follow the seat frame and the highlight the
    // backrest.
    static constexpr Piece kPieces[] = {
        {-0.72f, -0.02f, 0.06f, 0.46f, 0.06f, {0.78f, 0.78f, 0.82f}},  // armrests
        {0.72f, -0.02f, 0.06f, 0.46f, 0.06f, {0.78f, 0.78f, 0.82f}},
        {0, -0.05f, 0.62f, 0.5f, 0.2f, {0.13f, 0.13f, 0.15f}},  // seat frame
        {0, -0.05f, 0.5f, 0.38f, 0.16f, {0.2f, 0.2f, 0.23f}},   // cushion
        {0, 0.66f, 0.74f, 0.2f, 0.14f, {0.07f, 0.07f, 0.08f}},  // backrest
        {0, 0.7f, 0.6f, 0.06f, 0.05f, {0.18f, 0.18f, 0.2f}},    // its highlight
    };
    return Make(size, size, [=](int x, int y) {
        const Vec2 point = FromMiddle(x, y, size);
        Color color = Over(kClear, {0, 0, 0, 0.45f}, 0.55f * std::exp(-glm::dot(point, point) / 0.8f));
        for (const Piece& piece : kPieces) {
            const float edge =
                RoundBox(point.x - piece.X, point.y - piece.Y, piece.HalfWidth, piece.HalfHeight, piece.Radius);
            // The picture is 2 units wide, so one pixel is 2 / size.
            color = Over(color, piece.Paint, Cov(edge, 2.f / size));
        }
        return color;
    });
}

}  // namespace Devaze::Game::ProcTex
