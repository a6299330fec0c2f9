/*
 * Paints a casino chip by evaluating a small painter at each pixel of a square texture.
 * ChipPainter::At finds the pixel's distance from the middle and picks a zone from the outside in:
 * striped edge, accent ring, ring in the main colour, then the black inlay with its sunburst. At
 * larger sizes a centre disc or a suit emblem and four plaques are laid over the inlay. Colours
 * are mixed first, and the disc's coverage becomes the alpha at the end.
 */
#include "ui/art/Chip.h"

#include "ui/art/Surfaces.h"

namespace Devaze::Game::ProcTex {
namespace {

constexpr Color kIvory{0.95f, 0.94f, 0.90f};
constexpr Color kInlayBlack{0.04f, 0.04f, 0.06f};
constexpr Color kDarkChipRays{0.62f, 0.69f, 0.86f};
constexpr Color kRedPip{0.78f, 0.16f, 0.24f};
constexpr Color kBlackPip{0.08f, 0.09f, 0.16f};
constexpr Color kEmblem{0.97f, 0.95f, 0.88f};

// Zone limits as shares of the chip's radius. At tests them from the largest down, so they must
// stay in descending order.
constexpr float kStripesFrom = 0.745f;
constexpr float kAccentRingFrom = 0.705f;
constexpr float kInlayRadius = 0.672f;
constexpr int kSmallestDetailed = 96;

/// The angle in degrees from a point's direction to the nearest multiple of `period`.
float ToSpoke(Vec2 point, float period) {
    // With a period of 45, both 40 and 50 degrees give 5: the first is 40 past a multiple and 5
    // short of the next, the second 5 past one.
    const float past = Repeat(std::atan2(point.y, point.x) * kRadToDeg, period);
    return std::min(past, period - past);
}

/// The chip is the unit disc.
class ChipPainter {
public:
    ChipPainter(int size, Color main, int suit, Color accent)
        : _main(main), _accent(accent), _suit(suit), _pixel(2.f / size), _detailed(size >= kSmallestDetailed) {}

    Color At(Vec2 point) const {
        const float radius = Length(point.x, point.y);
        const float disc = Cov(radius - 1, _pixel);
        if (disc <= 0) return kClear;

        if (radius > kStripesFrom) return StripedEdge(point, radius).WithAlpha(disc);
        if (radius > kInlayRadius) return (radius > kAccentRingFrom ? _accent : _main).WithAlpha(disc);

        Color color = Sunburst(point, radius);
        if (_detailed) {
            // The order matters: the plaques reach in to 0.45 - 0.14 = 0.31 from the middle, past
            // the centre disc's edge at 0.4, so they have to be painted over it.
            if (_suit < 0) color = WithCentreDisc(color, radius);
            color = WithPlaque(color, point);
            if (_suit >= 0) color = Over(color, kEmblem, EmblemCoverage(point));
        }
        return color.WithAlpha(disc);
    }

private:
    Color StripedEdge(Vec2 point, float radius) const {
        // Spokes every 45 degrees make eight stripes. Reaching 13.5 degrees to both sides, a
        // stripe spans 27 degrees and leaves 18 of accent between neighbours.
        const Color stripe = ToSpoke(point, 45) < 13.5f ? _main : _accent;
        const Color bevelled = Lerp(stripe, kInlayBlack, Clamp01((radius - 0.94f) * 6) * 0.4f);
        return Lerp(bevelled, Lerp(_main, kBlack, 0.6f), Sstep(0.965f, 0.99f, radius));
    }

    Color Sunburst(Vec2 point, float radius) const {
        const float out = radius / kInlayRadius;
        // A dark main colour would hardly show against the black inlay, so such chips get pale
        // rays instead.
        const Color ray = Lerp(kInlayBlack, Luma(_main) < 0.3f ? kDarkChipRays : _main, 0.55f * out + 0.35f);
        // Twelve rays widen outwards. A ray's half-width is a share of the 15 degrees between its
        // axis and the middle of the gap: 0.1, or 1.5 degrees, at the centre and 0.5, or 7.5
        // degrees, at the inlay's edge. The last tenth of that share is a soft border.
        const float onRay = Clamp01((0.4f * out + 0.1f - ToSpoke(point, 30) / 15) / 0.1f);
        const float gloss = Clamp01(1 - Length(point.x + 0.18f, point.y - 0.28f) / 0.85f);

        Color color = Over(kInlayBlack, ray, 0.75f * onRay);
        color = Over(color, kWhite, 0.28f * gloss * gloss);
        return Over(color, kWhite, 0.5f * Cov(std::abs(radius - 0.665f), 1.5f * _pixel));
    }

    Color WithCentreDisc(Color color, float radius) const {
        constexpr float kRadius = 0.4f;
        const Color face = Lerp(Lerp(kInlayBlack, _main, 0.16f), kWhite, 0.05f * Clamp01(1 - radius / kRadius));
        color = Over(color, face, Cov(radius - kRadius, _pixel));
        return Over(color, Lerp(_main, kWhite, 0.35f), Cov(std::abs(radius - kRadius) - 0.012f, _pixel));
    }

    /// Each quadrant has one plaque, on its diagonal, with the top of its suit pointing outwards.
    Color WithPlaque(Color color, Vec2 point) const {
        const int suit = point.y > 0 ? (point.x > 0 ? kSpades : kHearts) : (point.x > 0 ? kDiamonds : kClubs);
        const Vec2 diagonal = Vec2{point.x > 0 ? 1 : -1, point.y > 0 ? 1 : -1} * std::sqrt(0.5f);
        // Coordinates in the plaque's own frame, turned to the diagonal and with the origin 0.45
        // out from the middle.
        const float across = diagonal.x * point.y - diagonal.y * point.x;
        const float outwards = glm::dot(diagonal, point) - 0.45f;

        const bool onPip = InsideSuit(suit, across / 0.062f, outwards / 0.062f);
        const Color pip = suit == kHearts || suit == kDiamonds ? kRedPip : kBlackPip;
        return Over(color, onPip ? pip : _accent, Cov(RoundBox(across, outwards, 0.105f, 0.14f, 0.03f), _pixel));
    }

    float EmblemCoverage(Vec2 point) const {
        constexpr float kHalfSize = 0.22f;
        float coverage = 0;
        // InsideSuit answers only yes or no, so four samples a quarter pixel off centre smooth the
        // outline in steps of 0.25.
        for (const float dy : {-0.25f, 0.25f}) {
            for (const float dx : {-0.25f, 0.25f}) {
                const Vec2 sample = (point + Vec2{dx, dy} * _pixel) / kHalfSize;
                if (InsideSuit(_suit, sample.x, sample.y)) coverage += 0.25f;
            }
        }
        return coverage;
    }

    Color _main;
    Color _accent;
    int _suit;
    float _pixel;
    bool _detailed;
};

}  // namespace

TexturePtr Chip(int size, Color main, int suit, std::optional<Color> accent) {
    const ChipPainter painter(size, main, suit, accent.value_or(kIvory));
    return Make(size, size, [&](int x, int y) { return painter.At(FromMiddle(x, y, size)); });
}

}  // namespace Devaze::Game::ProcTex
