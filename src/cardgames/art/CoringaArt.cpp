/*
 * Paints the deck's sprites in code, from tests that say whether a point lies inside a shape. The
 * tests work on a unit square with y downwards; `Make` samples them and smooths the edges, and
 * `MakeMask` turns a yes or no into white or clear. `Shape`, `Face`, `Diamond` and `DiamondRing`
 * paint at the first request and then give the kept sprite.
 */
#include "cardgames/art/CoringaArt.h"

#include "ui/art/ArtCache.h"
#include "ui/art/ProcTex.h"

namespace Devaze::Game::CoringaCardUi {
namespace {

using ProcTex::Length;

constexpr Color Clear{1, 1, 1, 0};
constexpr int kRed = 0, kYellow = 1, kGreen = 2, kBlue = 3;

float CutToByte(float channel) {
    return ToInt(channel * 255) / 255.f;
}

/// Paints `painter(x, y)`, on the unit square with y downwards, from four samples per pixel.
template <class Painter>
Sprite Make(int width, int height, Painter painter) {
    // Rows count from the bottom and the painters' y from the top, hence the `1 -` below.
    return ProcTex::Make(width, height, [&](int column, int row) {
        Color sum = kClear;
        for (const float up : {0.25f, 0.75f}) {
            for (const float right : {0.25f, 0.75f}) {
                const Color sample = painter((column + right) / width, 1 - (row + up) / height);
                // Weighting by alpha keeps clear samples from tinting an edge. Three white samples
                // and a clear one sum to 3 in colour and alpha, which gives pure white at alpha
                // 0.75.
                sum = sum + sample.Shaded(sample.a);
            }
        }
        // Avoids dividing by zero where all four samples are clear.
        if (sum.a == 0) return kClear;
        return Color{CutToByte(sum.r / sum.a), CutToByte(sum.g / sum.a), CutToByte(sum.b / sum.a),
                     CutToByte(sum.a / 4)};
    });
}

/// White where `inside(x, y)`.
template <class Test>
Sprite MakeMask(int size, Test inside) {
    return Make(size, size, [&](float x, float y) { return inside(x, y) ? kWhite : Clear; });
}

/// Edges included, whichever way the corners run.
bool InTri(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    // The sign tells on which side of the line the point lies. Inside, all three signs agree; on
    // an edge one of them is 0, which passes either test.
    const auto side = [&](Vec2 from, Vec2 to) {
        return (point.x - from.x) * (to.y - from.y) - (point.y - from.y) * (to.x - from.x);
    };
    const auto [least, most] = std::minmax({side(a, c), side(b, a), side(c, b)});
    return least >= 0 || most <= 0;
}

bool InRound(Vec2 point, Vec2 low, Vec2 high, float radius) {
    const Vec2 half = (high - low) / 2.f;
    const Vec2 offset = point - low - half;
    return ProcTex::RoundBox(offset.x, offset.y, half.x, half.y, radius) <= 0;
}

// Both ends are excluded.
bool Between(float value, float low, float high) {
    return value > low && value < high;
}

float FromCentre(float x, float y) {
    return Length(x - 0.5f, y - 0.5f);
}

/// The distance by which a diamond is a circle.
float StepsFromCentre(float x, float y) {
    return std::abs(x - 0.5f) + std::abs(y - 0.5f);
}

bool InTriangle(float x, float y) {
    return InTri({x, y}, {0.5f, 0.1f}, {0.08f, 0.88f}, {0.92f, 0.88f});
}

// A disc, a gap and eight rays.
bool InSun(float x, float y) {
    const float radius = FromCentre(x, y);
    if (!Between(radius, 0.31f, 0.47f)) return radius < 0.22f;
    const float degrees = std::atan2(y - 0.5f, x - 0.5f) * kRadToDeg;
    // Folds the angle to its distance from the nearest multiple of 45 degrees, so each ray is 18
    // degrees wide. 50 degrees becomes 72.5, then 27.5, then 5, and is on a ray.
    return std::abs(Repeat(degrees + 22.5f, 45) - 22.5f) < 9;
}

bool InSquare(float x, float y) {
    return InRound({x, y}, {0.14f, 0.14f}, {0.86f, 0.86f}, 0.12f);
}

bool InDrop(float x, float y) {
    // The triangle's base lies inside the disc, so the two join without a notch.
    return Length(x - 0.5f, y - 0.62f) < 0.28f || InTri({x, y}, {0.5f, 0.06f}, {0.24f, 0.6f}, {0.76f, 0.6f});
}

bool InSkip(float x, float y) {
    const float radius = FromCentre(x, y);
    // The bar rises from the lower left to the upper right. It stops at 0.4, within the ring, so
    // its ends don't stick out.
    const bool onBar = radius <= 0.4f && std::abs(x + y - 1) / 1.4142f < 0.075f;
    return onBar || Between(radius, 0.28f, 0.45f);
}

bool InRightArrow(float x, float y) {
    const bool onShaft = Between(x, 0.08f, 0.7f) && Between(y, 0.25f, 0.38f);
    return onShaft || InTri({x, y}, {0.95f, 0.315f}, {0.64f, 0.08f}, {0.64f, 0.55f});
}

bool InReverse(float x, float y) {
    // The second arrow is the first one turned by 180 degrees about the centre.
    return InRightArrow(x, y) || InRightArrow(1 - x, 1 - y);
}

Color WildDisc(float x, float y) {
    const float radius = FromCentre(x, y);
    if (radius > 0.48f) return Clear;
    // The rim and the cross are tested before the quarters, which would otherwise cover them.
    if (radius > 0.43f || std::abs(x - 0.5f) < 0.014f || std::abs(y - 0.5f) < 0.014f) return kWhite;
    if (x >= 0.5f) return Main[y < 0.5f ? kGreen : kBlue];
    return Main[y < 0.5f ? kRed : kYellow];
}

constexpr int kPlateWidth = 128;
constexpr int kPlateHeight = 186;

Color Plate(float x, float y) {
    constexpr Vec2 kSize{kPlateWidth, kPlateHeight};
    // Measured in pixels rather than on the unit square, or the corners would be oval on a plate
    // that is higher than wide.
    if (!InRound(Vec2{x, y} * kSize, {0, 0}, kSize, 24)) return Clear;
    const float topLight = Clamp01(1 - y / 0.3f);
    const float gleam = Clamp01(1 - Length(x - 0.2f, y - 0.12f) / 0.45f);
    // Near the upper left the sum passes 1 and is clamped to white; in the middle of the bottom
    // edge it is 1 - 0.26 = 0.74.
    return kWhite.Shaded(Clamp01(1 - 0.26f * y + 0.1f * topLight + 0.08f * gleam));
}

}  // namespace

Sprite Shape(int index) {
    constexpr int kSize = 96;
    static constexpr std::array kMasks{InTriangle, InSun, InSquare, InDrop, InSkip, InReverse};
    static ArtCache<Sprite, int> shapes;
    if (index < 0 || index > kWildGlyph) return {};
    // The wild glyph's index is one past the end of `kMasks`, so it must be told apart before the
    // array is read. The masks stand in the order of their glyph numbers.
    return shapes.Get(
        index, [&] { return index == kWildGlyph ? Make(kSize, kSize, WildDisc) : MakeMask(kSize, kMasks[index]); });
}

Sprite Face() {
    static const Sprite face = Make(kPlateWidth, kPlateHeight, Plate);
    return face;
}

Sprite Diamond() {
    // At 0.5 the corners touch the middle of each side of the square. `DiamondRing` ends at the
    // same distance, so it fits this rim.
    static const Sprite diamond = MakeMask(128, [](float x, float y) { return StepsFromCentre(x, y) < 0.5f; });
    return diamond;
}

Sprite DiamondRing() {
    static const Sprite ring =
        MakeMask(128, [](float x, float y) { return Between(StepsFromCentre(x, y), 0.435f, 0.5f); });
    return ring;
}

}  // namespace Devaze::Game::CoringaCardUi
