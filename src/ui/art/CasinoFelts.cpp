/*
 * Paints two casino tables pixel by pixel, one seen flat from above and one in perspective. Both
 * entry points turn a pixel into a stage point, send points above the table's back edge to a wall
 * painter, and measure the rest against the rim with an EllipseField. That distance goes into a
 * Spot, from which TableOnFloor layers carpet, padded rail, wooden band with cup holders, and
 * felt. Only the field, the holders, the wall and the felt differ between the tables; the layering
 * is shared.
 */
#include "ui/art/CasinoFelts.h"

#include <span>

#include "ui/art/Surfaces.h"
#include "ui/catalog/BjTable25D.h"

namespace Devaze::Game::ProcTex {
namespace {

using BjTable25D::kCenterX;

constexpr Color kPrintedLine{0.8f, 0.86f, 1};
constexpr Color kPrintedGold{1, 0.85f, 0.45f};

/// Where a stage point lies among the scaled copies of an ellipse.
struct EllipseField {
    /// The scale of the copy that passes through the point.
    float Scale;
    /// How that scale changes per stage unit, and the length of that change.
    Vec2 Gradient;
    float Slope;

    /// In stage units, positive outside the copy at that scale.
    float DistanceTo(float scale) const { return (Scale - scale) / Slope; }
};

// The scale is the length of the offset after dividing by the radii, and the gradient is its
// derivative. With radiusX 800 and an offset of (400, 0) the scale is 0.5 and the slope 1 / 800,
// so DistanceTo(1) gives -400. The lower limits keep the ellipse's centre from dividing by zero.
EllipseField FlatField(Vec2 offset, float radiusX, float radiusY) {
    const float across = offset.x / radiusX;
    const float down = offset.y / radiusY;
    const float scale = std::max(Length(across, down), 0.0001f);
    const Vec2 gradient{across / (radiusX * scale), down / (radiusY * scale)};
    return {scale, gradient, std::max(Length(gradient.x, gradient.y), 0.0001f)};
}

// Undoes the perspective first: the row gives a depth, and the depth turns x back into a distance
// across the table's plane. There the curve is a plain ellipse centred at depth ZFlat, and its
// scale is found as in FlatField.
EllipseField PerspectiveField(Vec2 point, float halfAcross, float halfDepth) {
    const float depth = 1 / BjTable25D::Persp(point.y);
    const float across = (point.x - kCenterX) * depth / halfAcross;
    const float away = (depth - BjTable25D::ZFlat) / halfDepth;
    const float scale = std::max(Length(across, away), 0.0001f);

    // The chain rule carries the slope back to the stage. A row changes the depth, and the depth
    // changes both `across` and `away`, so `perDepth` sums the two effects before `depthPerRow`
    // converts them to stage rows. This derivative must be kept in step with Persp.
    const float depthPerRow = -depth * depth / BjTable25D::K;
    const float perDepth = across / halfAcross * (point.x - kCenterX) + away / halfDepth;
    const Vec2 gradient{depth * across / (halfAcross * scale), perDepth * depthPerRow / scale};
    return {scale, gradient, std::max(Length(gradient.x, gradient.y), 0.000001f)};
}

struct CupHolder {
    Vec2 Center;
    /// The unit direction of its short axis; the side behind it catches the light.
    Vec2 Across;
    float HalfLength;
    float HalfWidth;
};

/// A pixel of the table or of the floor around it.
struct Spot {
    Vec2 Point;
    float Grain;
    /// Stage units outside the felt's edge.
    float Outside;
    /// The perspective scale there, and the widths of the two bands at that scale.
    float Scale;
    float WoodWidth;
    float PaddingWidth;
};

/// Covers the distances between two edges, each 2.4 units soft.
float Between(float from, float to, float distance) {
    // The softness is centred on the edges, so coverage is still partial 1.2 units outside the
    // band's nominal width and is full only 1.2 units inside it.
    return Sstep(from - 1.2f, from + 1.2f, distance) * FadeOut(to - 1.2f, to + 1.2f, distance);
}

Color Floor(const Spot& spot) {
    const float line = FadeOut(0.02f, 0.07f, ToLattice(spot.Point, 96)) * 0.7f;
    const Color carpet = Lifted({0.012f + 0.023f * line, 0.026f + 0.049f * line, 0.08f + 0.11f * line}, spot.Grain);
    // Measured from the outer edge of the rail, where the table's shadow is darkest. On the flat
    // table that edge is 44 + 78 = 122 units from the felt, and the shadow has faded out 70 units
    // further on.
    const float fromTable = spot.Outside - (spot.WoodWidth + spot.PaddingWidth);
    return fromTable > 0 ? carpet.Shaded(1 - FadeOut(0, 70 * spot.Scale, fromTable) * 0.55f) : carpet;
}

Color WithPaddedRail(Color color, const Spot& spot) {
    const float coverage = Between(spot.WoodWidth, spot.WoodWidth + spot.PaddingWidth, spot.Outside);
    if (coverage <= 0) return color;

    // Runs from 0 at the wood to 1 at the rail's outer edge, so seams and highlights keep their
    // proportions when perspective narrows the band.
    const float across = Clamp01((spot.Outside - spot.WoodWidth) / spot.PaddingWidth);
    const float seams = FadeOut(0, 0.07f, across) * 0.55f + Sstep(0.93f, 1, across) * 0.35f;
    const float light = 0.13f * Sheen(across, 0.38f, 0.17f) + 0.04f * Sheen(across, 0.88f, 0.06f) + 0.048f;
    return Lerp(color, Lifted(Padding((1 - seams) * light), 0.6f * spot.Grain), coverage);
}

Color Wood(const Spot& spot) {
    const float broad = VNoise(0.022f * spot.Point.x, 0.022f * spot.Point.y);
    const float fine = VNoise(0.09f * spot.Point.x, 0.09f * spot.Point.y);
    // The figure follows the distance from the felt, so the grain runs along the rim, and the
    // noise bends it. Dividing by the scale keeps the grain as dense relative to the band at the
    // far end as at the near one.
    const float figure = WoodFigure(0.38f * spot.Outside / spot.Scale + 14 * broad + 3 * fine, broad);
    // Rounds the band: 0 at both edges and 1 in the middle, so brightness goes from 0.55 to 1 and
    // back. In the flat table's 44 units the crest lies at 22.
    const float crown = Clamp01(std::sin(kPi * Clamp01(spot.Outside / spot.WoodWidth)));
    return Color{0.26f + 0.42f * figure, 0.12f + 0.29f * figure, 0.04f + 0.11f * figure}.Shaded(0.55f + 0.45f * crown);
}

/// A gold ring about five units wide around a dark well.
Color WithCupHolder(Color color, const CupHolder& holder, Vec2 point) {
    const Vec2 offset = point - holder.Center;
    // Spares most pixels the ellipse test. The box must stay larger than a holder's half length,
    // or its ends would be cut off.
    if (std::abs(offset.x) > 70 || std::abs(offset.y) > 70) return color;

    // Turns the offset into the holder's own axes, with `across` along its short axis and `along`
    // at right angles to it, so that an upright ellipse can be measured.
    const float along = offset.y * holder.Across.x - offset.x * holder.Across.y;
    const float across = glm::dot(offset, holder.Across);
    const float edge = Ell(along, across, 0, 0, holder.HalfLength, holder.HalfWidth);
    const Color ring = Lerp(LobbyGold, Color{1, 0.9f, 0.55f}, across < 0 ? FadeOut(-6, 0, edge) * 0.5f : 0);
    return Lerp(color, Lerp(ring, Color{0.025f, 0.02f, 0.015f}, Sstep(4, 6, -edge)), FadeOut(-1, 1, edge));
}

Color WithWoodenBand(Color color, const Spot& spot, std::span<const CupHolder> holders) {
    // Pixels away from the band leave here, so the holders show only on the wood and have to fit
    // within it. The gold line at the felt's edge comes last and lies over everything else in the
    // band.
    if (spot.Outside <= -2 || spot.Outside >= spot.WoodWidth + 2) return color;

    color = Lerp(color, Wood(spot), Between(0, spot.WoodWidth, spot.Outside));
    for (const CupHolder& holder : holders) color = WithCupHolder(color, holder, spot.Point);
    return Lerp(color, LobbyGold, SoftLine(spot.Outside - 1, 1.5f) * 0.9f);
}

/// The floor, the two bands and the felt, which `felt()` paints only where it shows.
template <class FeltPainter>
Color TableOnFloor(const Spot& spot, std::span<const CupHolder> holders, FeltPainter felt) {
    // Deep inside the felt the surroundings are never computed, and well outside it the felt is
    // not. In the soft strip of 2.4 units between them both are painted and mixed.
    const float onFelt = FadeOut(-1.2f, 1.2f, spot.Outside);
    if (onFelt >= 1) return felt();
    const Color around = WithWoodenBand(WithPaddedRail(Floor(spot), spot), spot, holders);
    return onFelt > 0 ? Lerp(around, felt(), onFelt) : around;
}

/// The blue cloth, `fromLamp` units from its brightest point.
Color Cloth(float fromLamp, float shade, float grain) {
    // Light falls to nothing 1150 units from the lamp. The clamp also keeps the base of the power
    // from going negative further out. Halfway, at 575, the light is 0.5 to the power 1.1, about
    // 0.47.
    const float light = std::pow(Clamp01(1 - fromLamp / 1150), 1.1f);
    return Lifted(Color{0.03f + 0.065f * light, 0.085f + 0.185f * light, 0.33f + 0.35f * light}.Shaded(shade), grain);
}

// The flat table

Color FlatWall(float y, float top, float grain) {
    // The caller comes here only for y above `top`, so this stays below 1. The colours added below
    // have alpha 0, which leaves the alpha of the first one unchanged.
    const float down = y / top;
    const Color plaster = Color{0.016f, 0.018f, 0.026f} + Color{0.054f, 0.057f, 0.064f, 0} * Clamp01(down);
    const Color lit = plaster + Color{0.05f, 0.05f, 0.06f, 0} * Sheen(down, 0.45f, 0.25f);
    return Lerp(Lifted(lit, grain), LobbyGold, SoftLine(y - top + 1, 1.8f));
}

Color FlatFelt(const Spot& spot, const EllipseField& rim, float spotScale) {
    // Outside is negative on the felt, so its negation is the depth inside the edge: 28% darker at
    // the rail, and back to full brightness 100 units in.
    const float underRail = 1 - 0.28f * FadeOut(0, 100, -spot.Outside);
    Color felt = Cloth(Length(spot.Point.x - kCenterX, spot.Point.y - 430), underRail, spot.Grain);
    felt = Lerp(felt, kPrintedLine, SoftLine(rim.DistanceTo(spotScale), 1.6f) * 0.26f);
    return Lerp(felt, kPrintedLine, SoftLine(rim.DistanceTo(0.965f), 1.4f) * 0.12f);
}

std::vector<CupHolder> FlatCupHolders(Vec2 center, Vec2 radii) {
    std::vector<CupHolder> holders;
    for (const float degrees : {50.f, 70.f, 90.f, 110.f, 130.f}) {
        const Vec2 turn{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
        // The normal of an ellipse is proportional to (cos / radii.x, sin / radii.y); multiplying
        // by both radii gives this form without a division. At 90 degrees, the bottom of the
        // table, it is (0, -1). It points at the felt, whereas the perspective table's holders use
        // the outward direction, so the lit side is the opposite one there.
        const Vec2 inward = -glm::normalize(Vec2{radii.y * turn.x, radii.x * turn.y});
        holders.push_back({center + radii * turn, inward, 46, 17});
    }
    return holders;
}

// The table in perspective

Color PerspectiveWall(Vec2 point, float grain) {
    const float down = std::pow(point.y / BjTable25D::FlatY, 1.5f);
    const float glow = Sheen(point.x, kCenterX, 620) * Sheen(point.y, 70, 260);
    const float lattice = FadeOut(0.02f, 0.06f, ToLattice(point, 70));
    const Color paper = Color{0.01f + 0.02f * down, 0.016f + 0.026f * down, 0.045f + 0.045f * down} +
                        Color{0.035f, 0.07f, 0.16f, 0} * (0.9f * glow) +
                        Color{0.02f, 0.035f, 0.07f, 0} * (0.5f * lattice);

    // Below the wallpaper a plain strip fades in between rows 128 and 150 and then brightens down
    // to the table's back edge. The moulding marks the row where the strip is complete.
    const float onStrip = Sstep(128, 150, point.y);
    const float downStrip = Sstep(150, BjTable25D::FlatY, point.y);
    const Color strip{0.03f + 0.025f * downStrip, 0.04f + 0.035f * downStrip, 0.085f + 0.065f * downStrip};
    const float moulding = 0.1f * onStrip * SoftLine(point.y - 150, 2);
    return Lifted(Lerp(Lerp(paper, strip, onStrip), Color{0.45f, 0.4f, 0.3f}, moulding), grain);
}

Color PerspectiveFelt(const Spot& spot, const EllipseField& rim) {
    const float x = spot.Point.x;
    const float y = spot.Point.y;
    const float underRail = 1 - 0.3f * FadeOut(0, 100 * spot.Scale, -spot.Outside);
    const float underBackEdge = 1 - 0.45f * FadeOut(0, 46, y - BjTable25D::FlatY);
    const float weave = 1 + 0.018f * std::sin(1.7f * x + 0.3f * y) * std::sin(1.9f * y);
    // Vertical distance weighs more, which flattens the pool of light to suit the tilted table:
    // 100 units down count as about 122, and 100 units sideways as 100.
    const float fromLamp = std::sqrt((x - kCenterX) * (x - kCenterX) + 1.5f * (y - 560) * (y - 560));
    Color felt = Cloth(fromLamp, underRail * underBackEdge * weave, spot.Grain);

    // Scales the half-width of printed lines with the perspective, so that they get thinner
    // towards the back.
    const auto line = [&](float distance, float reach) { return SoftLine(distance, reach * spot.Scale); };
    // The betting line has half-axes of its own rather than being a scaled copy of the rim, so it
    // needs its own field and is read at scale 1.
    const float toSpots = PerspectiveField(spot.Point, BjTable25D::SpotA, BjTable25D::SpotB).DistanceTo(1);
    const float onArcs = line(rim.DistanceTo(0.255f), 1.5f) + line(rim.DistanceTo(0.505f), 1.5f);
    felt = Lerp(felt, kPrintedLine, line(toSpots, 1.7f) * 0.26f);
    felt = Lerp(felt, kPrintedLine, line(rim.DistanceTo(0.965f), 1.4f) * 0.12f);
    return Lerp(felt, kPrintedGold, 0.22f * Clamp01(onArcs));
}

std::vector<CupHolder> PerspectiveCupHolders() {
    std::vector<CupHolder> holders;
    for (const float degrees : {32.f, 52.f, 128.f, 148.f}) {
        const Vec2 onRim = BjTable25D::ArcAt(1, degrees * kDegToRad);
        const Vec2 outward = BjEdge(onRim, BjTable25D::A, BjTable25D::B).Outward;
        const float scale = BjTable25D::Persp(onRim.y);
        // The wood is 34 * scale wide, so 17 * scale places the holder in its middle. With a half
        // width of 14 * scale it covers 3 to 31 of those 34 units.
        holders.push_back({onRim + outward * (17 * scale), outward, 46 * scale, 14 * scale});
    }
    return holders;
}

}  // namespace

TexturePtr CasinoFelt(int width, int height, float top, float radiusX, float radiusY, float spotScale) {
    const Vec2 center{kCenterX, top};
    // Adding 22 to the radii puts the holders about the middle of the wooden band, which is 44
    // wide below. Change the two together.
    const std::vector<CupHolder> holders = FlatCupHolders(center, {radiusX + 22, radiusY + 22});

    return Make(width, height, [&](int x, int y) {
        const Vec2 point = OnStage(x, y, width, height);
        const float grain = Speckle(x, y, 0.02f);
        if (point.y < top) return FlatWall(point.y, top, grain);

        const EllipseField rim = FlatField(point - center, radiusX, radiusY);
        // The flat table has no perspective, so its scale is 1 everywhere and its wood and padding
        // keep the widths 44 and 78.
        const Spot spot{point, grain, rim.DistanceTo(1), 1, 44, 78};
        return TableOnFloor(spot, holders, [&] { return FlatFelt(spot, rim, spotScale); });
    });
}

TexturePtr BlackjackFelt25D(int width, int height) {
    const std::vector<CupHolder> holders = PerspectiveCupHolders();

    return Make(width, height, [&](int x, int y) {
        const Vec2 point = OnStage(x, y, width, height);
        const float grain = Speckle(x, y, 0.02f);
        if (point.y < BjTable25D::FlatY) return PerspectiveWall(point, grain);

        const EllipseField rim = PerspectiveField(point, BjTable25D::A, BjTable25D::B);
        const float scale = BjTable25D::Persp(point.y);
        const Spot spot{point, grain, rim.DistanceTo(1), scale, 34 * scale, 66 * scale};
        return TableOnFloor(spot, holders, [&] { return PerspectiveFelt(spot, rim); });
    });
}

EdgeDistance BjEdge(Vec2 point, float halfAcross, float halfDepth) {
    const EllipseField field = PerspectiveField(point, halfAcross, halfDepth);
    // Slope is the gradient's length, so the division gives a unit vector. At the ellipse's very
    // middle the gradient is zero, and so is Outward.
    return {field.DistanceTo(1), field.Gradient / field.Slope};
}

}  // namespace Devaze::Game::ProcTex
