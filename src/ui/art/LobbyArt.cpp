/*
 * Paints the lobby's panels, buttons, seat badges, small tables and backdrop, each as a function
 * from a pixel to a colour. The square plates share MakeTile, which hands the painter the distance
 * to the edge and the position, and rounds the corners afterwards. Badges and tables start from a
 * soft shadow and lay their parts over it, wider parts first. Light comes from the upper left in
 * the seat ring, the rails and the felt, so a change of its direction has to be made in all of
 * them.
 */
#include "ui/art/LobbyArt.h"

#include "ui/art/Surfaces.h"

namespace Devaze::Game::ProcTex {
namespace {

/// A pixel of a rounded square.
struct TilePixel {
    /// To the square's edge, negative inside.
    float Edge;
    /// From the left and from the bottom, 0 to 1.
    float Right;
    float Up;
};

// The painter may return any alpha, since the edge's coverage is applied to its result. Painters
// needn't care about the corners.
template <class Painter>
TexturePtr MakeTile(int size, float radius, Painter paint) {
    return Make(size, size, [=](int x, int y) {
        const float edge = RoundedSdf(x, y, size, size, radius);
        return Covered(paint(TilePixel{edge, Along(x, size), Along(y, size)}), Cov(edge));
    });
}

Color OccupiedSeat(Color shadow, Vec2 point, float radius, float disc) {
    const float out = glm::length(point);
    // The light's direction is nearly a unit vector towards the upper left, so the value runs from
    // about 0 at the lower right to 1 opposite. The lower limit of 1 avoids a division by zero at
    // the centre.
    const float light = 0.5f + 0.5f * (0.83f * point.y - 0.55f * point.x) / std::max(out, 1.f);
    const Color ring = Layer(shadow, GoldRamp(0.12f + 0.88f * light), disc);
    // The dark face covers the gold up to about 4 pixels from the edge, and what is left is the
    // ring.
    return Layer(ring, {0.03f, 0.04f, 0.09f}, FadeOut(radius - 4.9f, radius - 3.7f, out));
}

Color FreeSeat(Color shadow, Vec2 point, float radius, float disc) {
    const float out = glm::length(point);
    const float up = Clamp01((point.y / radius + 1) / 2);
    const auto bar = [](float along, float across) {
        return std::max(std::abs(along) - 9.5f, std::abs(across) - 1.7f);
    };

    Color color = Layer(shadow, {0.035f + 0.035f * up, 0.055f + 0.045f * up, 0.13f + 0.08f * up, 0.96f}, disc);
    color = Layer(color, kWhite, Sstep(0.5f, 1, up) * 0.07f * FadeOut(radius - 6, radius - 2, out));
    color = Layer(color, {0.74f, 0.78f, 0.88f}, SoftLine(out - (radius - 1.4f), 1.1f) * 0.55f);
    // Swapping the coordinates turns the bar by 90°, and the smaller distance joins both into a
    // plus with arms 9.5 pixels long.
    return Layer(color, kWhite, 0.4f * Cov(std::min(bar(point.x, point.y), bar(point.y, point.x))));
}

/// A stadium lying along x. Points are in pixels from its centre, and `out` is the distance from its centre line.
class MiniTablePainter {
public:
    // A margin of 14 pixels is left for the shadow. At 400 × 200 the radius is 86, the half length
    // 100, the leather starts at 75 and the felt at 60.4. The height has to exceed about 79
    // pixels, or the felt's radius isn't positive.
    MiniTablePainter(int width, int height, Color felt)
        : _center(width / 2.f, height / 2.f),
          _radius(_center.y - 14),
          _halfLength(std::max(_center.x - 14 - _radius, 8.f)),
          _leatherRadius(_radius - kWoodWidth),
          _feltRadius(_leatherRadius - kLeatherWidth - 1.6f),
          _feltEdge(Lerp(felt, Color{0.01f, 0.03f, 0.05f}, 0.48f)),
          _feltBright(Lerp(felt, kWhite, 0.3f)) {}

    Color At(int x, int y) const {
        const Vec2 point{x + 0.5f - _center.x, y + 0.5f - _center.y};
        const float out = StadiumDist(point.x, point.y, _halfLength);
        // Is 1 on the cloth and 0 on the rails, with a blend 1.2 pixels wide between. Pixels
        // wholly on the cloth skip the shadow and the rails, which it would hide.
        const float onFelt = FadeOut(_feltRadius - 0.6f, _feltRadius + 0.6f, out);

        Color color = onFelt < 1 ? Shadow(point) : kClear;
        // The wood has faded out at 0.8 beyond the radius, so past 1.5 nothing but the shadow is
        // left.
        if (out > _radius + 1.5f) return color;
        if (onFelt < 1) color = WithRails(color, point, out, Speckle(x, y, 0.12f));
        if (onFelt <= 0) return color;
        return Over(color, Felt(point, out, (OnEvenCheck(x, y) ? 0.01f : 0) + Speckle(x, y, 0.035f)), onFelt);
    }

private:
    static constexpr float kWoodWidth = 11, kLeatherWidth = 13;

    Color Shadow(Vec2 point) const {
        // The shadow is the table's own outline moved 2.5 pixels right and 6 down. It falls off
        // exponentially, from 0.62 at its edge to about 0.23 at 7.5 pixels, and the fade from 16
        // to 24 brings the tail to zero.
        const float beyond = StadiumDist(point.x - 2.5f, point.y + 6, _halfLength) - _radius;
        return {0, 0, 0, FadeOut(16, 24, beyond) * 0.62f * std::exp(-std::max(beyond, 0.f) / 7.5f)};
    }

    Color WithRails(Color color, Vec2 point, float out, float grain) const {
        // Zero along the straight sides, so that the light there depends on above or below alone,
        // about 0.96 against 0.04. Round the ends it turns with the curve.
        const float pastEnd = point.x - Clamp(point.x, -_halfLength, _halfLength);
        const float light = Clamp01((0.91f * point.y - 0.42f * pastEnd) / std::max(out, 0.001f) * 0.5f + 0.5f);
        const float goldLine = FadeOut(0, 1.1f, std::abs(out - (_leatherRadius - 0.2f)) - 0.55f) * 0.95f;

        // Each layer fades out at a smaller radius than the one before, except the gold line,
        // which lies on the seam of wood and leather. The order has to run inwards, or the wood
        // would cover the rest.
        color = Over(color, Wood(point, out, light, grain), FadeOut(_radius - 0.8f, _radius + 0.8f, out));
        color = Over(color, Leather(out, light), FadeOut(_leatherRadius - 1.2f, _leatherRadius - 0.2f, out));
        color = Over(color, GoldRamp(0.35f + 0.6f * light), goldLine);
        return Over(color, {0.008f, 0.016f, 0.024f}, FadeOut(_feltRadius + 0.8f, _feltRadius + 2, out));  // the groove
    }

    Color Wood(Vec2 point, float out, float light, float grain) const {
        // The noise follows the distance from the centre line, and changes far faster across the
        // rail than along x, so the streaks run round the table with the rail.
        const float figure = 0.85f * VNoise(0.055f * point.x + 3.1f, 0.85f * out) + 0.3f + grain;
        const float crown = 0.7f + 0.3f * std::sin(kPi * Clamp01((_radius - out) / kWoodWidth));
        return Lerp(Color{0.19f, 0.08f, 0.03f}, Color{0.7f, 0.4f, 0.16f}, figure)
            .Shaded(crown * (0.6f + 0.62f * light));
    }

    Color Leather(float out, float light) const {
        const float inward = Clamp01((_leatherRadius - out) / kLeatherWidth);
        // Squaring the light keeps the gloss to the lit side: at half light the added part is a
        // quarter of its full 0.24.
        const float gloss = (0.04f + 0.24f * light * light) * Sheen(inward, 0.4f, 0.2f);
        return Color{1, 1.03f, 1.18f}.Shaded((1 - 0.5f * Sstep(0.78f, 1, inward)) * (gloss + 0.046f));
    }

    Color Felt(Vec2 point, float out, float grain) const {
        // The lamp stands 16 pixels left of the centre and 12 above it. Dividing by the felt's
        // half extents makes the pool of light as long as the table.
        const float fromLamp = Length((point.x + 16) / (_halfLength + _feltRadius), (point.y - 12) / _feltRadius);
        const Color cloth = Lerp(_feltEdge, _feltBright, std::pow(FadeOut(0, 1.2f, fromLamp), 0.85f));
        const float underRail = 1 - 0.34f * FadeOut(0, 15, _feltRadius - out);
        // A thin line at 64% of the felt's radius, for example 38.7 pixels out when the radius is
        // 60.4.
        const float bettingLine = FadeOut(0, 1.2f, std::abs(out - 0.64f * _feltRadius) - 0.4f) * 0.2f;
        return Lerp(Lifted(cloth.Shaded(underRail), grain), kWhite, bettingLine).WithAlpha(1);
    }

    // These are initialised in the order they stand here, and each radius is worked out from those
    // above it, so the order has to stay.
    Vec2 _center;
    float _radius;
    float _halfLength;
    float _leatherRadius;
    float _feltRadius;
    Color _feltEdge;
    Color _feltBright;
};

}  // namespace

TexturePtr TierPanel(int size, float radius, Color accent) {
    const Color tinted = Lerp(Color{0.045f, 0.085f, 0.21f}, accent, 0.3f);
    return MakeTile(size, radius, [=](TilePixel at) {
        // The gold is full to 2.5 pixels inside the edge and gone at 3.5. The same value lifts the
        // alpha from 0.97 to 1, which keeps the rim opaque.
        const float rim = Clamp01(at.Edge + 3.5f);
        Color color = Lerp(Color{0.014f, 0.024f, 0.074f}, tinted, Sstep(0.1f, 1, at.Up));
        color = Lerp(color, accent, 0.1f * Sheen(at.Up, 0.96f, 0.22f));
        color = Lerp(color, kBlack, SoftLine(at.Edge + 4.8f, 1.4f) * 0.45f);
        color = Lerp(color, kWhite, SoftLine(at.Edge + 6.8f, 1.3f) * 0.07f);
        return Lerp(color, GoldRamp(0.5f * at.Up + 0.5f * (1 - at.Right)), rim).WithAlpha(0.97f + 0.03f * rim);
    });
}

TexturePtr TierHeader(int size, float radius, Color accent) {
    constexpr float kLightest = 0.52f;
    // An accent brighter than 0.52 is scaled down to that brightness, for example by 0.65 from
    // 0.8; a darker one keeps its own. The larger value in the divisor also rules out a division
    // by zero for black.
    const Color middle = accent.Shaded(kLightest / std::max(Luma(accent), kLightest)).WithAlpha(1);
    const Color top = Lerp(middle, kWhite, 0.1f);
    const Color bottom = Lerp(middle, Color{0.01f, 0.02f, 0.06f}, 0.74f);

    return Make(size, size, [=](int x, int y) {
        // The upper half of a box twice as high, so that the bottom edge is straight.
        const float edge = RoundedSdf(x, y + size, size, 2 * size, radius);
        const float up = Along(y, size);

        // Both halves equal the middle colour at 0.5, so no seam shows where they meet.
        Color color = up > 0.5f ? Lerp(middle, top, Sstep(0.5f, 1, up)) : Lerp(bottom, middle, Sstep(0.05f, 0.5f, up));
        color = Layer(color, kWhite, Sstep(0.62f, 0.96f, up) * 0.06f);
        color = Layer(color, kWhite, Sstep(0.4f, 0.8f, up) * SoftLine(edge + 1.6f, 1.2f) * 0.28f);
        // Measured in pixels from the bottom, so the gold line stays two rows thick at any size,
        // with a trace in the third.
        color = Layer(color, GoldRamp(0.55f), FadeOut(1.6f, 2.6f, y + 0.5f) * 0.95f);
        return Covered(color, Cov(edge));
    });
}

TexturePtr Inset(int size, float radius) {
    return MakeTile(size, radius, [=](TilePixel at) {
        const float lip = SoftLine(at.Edge + 1.2f, 1.4f);
        // The shade is 0.66 at the top and settles towards 0.36, falling with a length of 7 pixels
        // whatever the tile's size.
        const Color recess{0, 0.008f, 0.035f, 0.36f + 0.3f * std::exp(-size * (1 - at.Up) / 7)};
        // The lip is darkened in the upper part and lightened in the lower one, which makes the
        // surface look sunken.
        const Color shaded = Layer(recess, kBlack, Sstep(0.45f, 0.8f, at.Up) * lip * 0.5f);
        return Layer(shaded, kWhite, lip * 0.16f * FadeOut(0.3f, 0.55f, at.Up));
    });
}

TexturePtr Plaque(int size, float radius) {
    return MakeTile(size, radius, [](TilePixel at) {
        Color color = Layer({0.008f, 0.025f, 0.065f, 0.9f - 0.16f * at.Up}, kWhite, Sstep(0.55f, 1, at.Up) * 0.08f);
        color = Layer(color, GoldRamp(0.25f + 0.7f * at.Up), SoftLine(at.Edge + 1.5f, 1.2f) * 0.95f);
        return Layer(color, kWhite, SoftLine(at.Edge + 4.2f, 1.2f) * 0.06f);
    });
}

TexturePtr LobbyButton(int size, float radius) {
    return MakeTile(size, radius, [](TilePixel at) {
        // Rises from 0.6 at the bottom to 0.92, then steps up to about 0.96 between 0.5 and 0.58
        // of the height, which reads as the edge of a gloss.
        float grey = Lerp(0.6f + 0.32f * Sstep(0, 0.55f, at.Up), 1, Sstep(0.5f, 0.58f, at.Up) * 0.55f);
        grey = Lerp(grey, 0.3f, Clamp01(at.Edge + 1.7f) * 0.75f);
        grey = Lerp(grey, 1, Sstep(0.45f, 0.85f, at.Up) * SoftLine(at.Edge + 3.2f, 1.3f) * 0.4f);
        return Color{grey, grey, grey};
    });
}

TexturePtr GoldPlate(int size, float radius) {
    return MakeTile(size, radius, [](TilePixel at) { return GoldRamp(0.15f + 0.77f * at.Up); });
}

TexturePtr SeatBadge(int size, bool occupied) {
    const float center = size / 2.f;
    const float radius = center - 7;
    return Make(size, size, [=](int x, int y) {
        const Vec2 point{x + 0.5f - center, y + 0.5f - center};
        // The shadow is centred 3.5 pixels below the disc, so it shows mainly under it.
        const Color shadow{0, 0, 0, FadeOut(radius - 4, radius + 6, Length(point.x, point.y + 3.5f)) * 0.55f};
        const float disc = FadeOut(radius - 0.8f, radius + 0.8f, glm::length(point));
        return occupied ? OccupiedSeat(shadow, point, radius, disc) : FreeSeat(shadow, point, radius, disc);
    });
}

TexturePtr MiniTable(int width, int height, Color felt) {
    const MiniTablePainter painter(width, height, felt);
    // The painter is captured by reference and ends with this function, so the pixels have to be
    // painted before Make returns.
    return Make(width, height, [&](int x, int y) { return painter.At(x, y); });
}

TexturePtr LobbyBackdrop(int width, int height) {
    constexpr float kCell = 48;
    return Make(width, height, [=](int x, int y) {
        const float right = Along(x, width) - 0.5f;
        const float up = Along(y, height);
        const float fromLamp = Length(1.5f * right, 1.9f * (up - 0.58f));
        const float glow = std::exp(-2.4f * fromLamp * fromLamp);
        // The distance to the lattice is scaled back to pixels, so the lines keep their thickness
        // at any picture size.
        const float lattice = FadeOut(0.5f, 1.5f, kCell * ToLattice(OnStage(x, y, width, height), kCell));
        const float vignette = Sstep(0.55f, 1.4f, Length(std::sqrt(0.85f) * 2 * right, 2 * up - 1));

        const Color night = Lerp(Color{0.01f, 0.016f, 0.05f}, Color{0.03f, 0.066f, 0.175f}, std::pow(up, 1.25f));
        // The added colour has an alpha of zero, so the glow leaves the backdrop's alpha as it is.
        const Color lit = night + Color{0.045f, 0.115f, 0.33f, 0} * glow;
        // The gold lines are 3% strong in the dark and 6% in the middle of the glow.
        const Color lined = Lerp(lit, LobbyGold, (0.03f + 0.03f * glow) * lattice);
        return Lifted(lined.Shaded(1 - 0.55f * vignette), Speckle(x, y, 0.012f));
    });
}

}  // namespace Devaze::Game::ProcTex
