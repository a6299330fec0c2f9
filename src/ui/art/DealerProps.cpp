/*
 * Paints the rail, the chip tray and the shoe one pixel at a time. The tray and the shoe go
 * through MakeDesigned, which turns a texture pixel into a design point, so their measures hold at
 * any texture size; the rail converts for itself, because its wood grain is sampled in pixels.
 * Shapes are signed distances, negative inside, and Cov turns them into coverage. Layers are
 * blended from back to front, so the order of the calls decides what hides what.
 */
#include "ui/art/DealerProps.h"

#include "ui/art/Surfaces.h"

namespace Devaze::Game::ProcTex {
namespace {

/// Paints a picture designed `designWidth` units wide: `paint(x, y, pixel)` gets a design point, with y from the top,
/// and the size of a pixel in design units.
template <class Painter>
TexturePtr MakeDesigned(int width, int height, float designWidth, Painter paint) {
    // The scale comes from the width alone, so the height has to keep the design's proportions or
    // the picture is cut or left short at the bottom. For a tray 600 × 152 the scale is 2, and the
    // top-left pixel becomes the design point (0.25, 0.25) with a pixel size of 0.5.
    const float scale = width / designWidth;
    return Make(width, height,
                [=](int x, int y) { return paint((x + 0.5f) / scale, (height - y - 0.5f) / scale, 1 / scale); });
}

// The rail

constexpr float kRailHeight = 34, kRailWoodFrom = 12, kRailWoodTo = 31;

Color RailPadding(float down) {
    const float across = down / kRailWoodFrom;
    return Padding(0.05f + 0.15f * Sheen(across, 0.35f, 0.2f) - 0.03f * Sstep(0.8f, 1, across));
}

/// The column and the row are in pixels; `down` is in design units.
Color RailWood(float column, float row, float down) {
    // The noise changes about eight times slower along the rail than across it, which stretches
    // the figure lengthwise.
    const float broad = VNoise(0.006f * column, 0.05f * row);
    const float figure = WoodFigure(0.8f * down + 16 * broad + 4 * VNoise(0.02f * column, 0.2f * row), broad);
    const float across = (down - kRailWoodFrom) / (kRailWoodTo - kRailWoodFrom);
    // The sine starts and ends a little inside its zeros, so the wood's edges keep a brightness of
    // about 0.63 against 1.05 in the middle.
    const float crown = std::sin(kPi * (0.9f * across + 0.05f));
    return Color{0.26f + 0.44f * figure, 0.12f + 0.3f * figure, 0.04f + 0.11f * figure}.Shaded(0.55f + 0.5f * crown);
}

// The chip tray

constexpr Color kLightBrass{1, 0.9f, 0.55f};
constexpr Color kMiddleBrass{0.82f, 0.62f, 0.22f};
constexpr Color kDarkBrass{0.42f, 0.28f, 0.08f};

// Goes by the index of RackColors. A colour added there without a count here gets zero, and its
// column stays empty.
constexpr std::array<int, RackColors.size()> kChipsInColumn{9, 7, 10, 8, 6, 9};
// With six colours the pitch is 44, so the columns span 18 to 282 of the tray's 300 units.
constexpr float kColumnPitch = 264.f / RackColors.size();
constexpr float kChipHalfWidth = 0.4f * kColumnPitch;
constexpr float kChipHalfFace = 0.34f * kChipHalfWidth;
constexpr float kChipThickness = 3.1f;

/// The offsets are from the centre of the chip's face.
Color ChipFace(Color paint, float dx, float dy) {
    // Stretches the flattened face to a unit circle, so that the inlay's limit and the stripes'
    // angles ignore the perspective. The ring outside 0.72 gets eight light patches, slightly
    // wider than the coloured gaps between them.
    const Vec2 point{dx / kChipHalfWidth, dy / kChipHalfFace};
    const float out = glm::length(point);
    if (out <= 0.72f) return Lerp(Lerp(paint, kBlack, 0.55f), kWhite, 0.18f * (1 - out));
    return std::sin(8 * std::atan2(point.y, point.x)) <= 0.2f ? Lerp(paint, kWhite, 0.85f) : paint;
}

Color ChipSide(Color paint, float dx, float dy, int chip) {
    // The phase moves by 1.7 per chip, so the stripes of stacked chips don't line up into one bar.
    const bool onStripe = std::sin(1.05f * dx / (kChipHalfWidth / 13) + 1.7f * chip) > 0.35f;
    const float roundness = 0.55f + 0.5f * Smooth01(1 - 0.85f * std::abs(dx / kChipHalfWidth));
    const float underside = 1 - 0.3f * Clamp01((dy - 0.465f) / kChipThickness);
    return Lerp(paint, kWhite, onStripe ? 0.82f : 0).Shaded(roundness * underside);
}

Color WithChipColumn(Color color, int column, float x, float y, float pixel) {
    const float dx = x - (kColumnPitch * (column + 0.5f) + 18);
    // Two units beyond the chip leave room for its soft edge; farther pixels skip the loop.
    if (std::abs(dx) > kChipHalfWidth + 2) return color;

    const Color paint = RackColors[column];
    const int top = kChipsInColumn[column] - 1;
    // From the bottom chip up, since a higher chip has to cover the back of the one below. What
    // stays visible of a lower chip is the curved band at its front.
    for (int chip = 0; chip <= top; ++chip) {
        // The bottom face is centred at 62 and the stack rises 3.1 a chip: the tenth chip of
        // column 2 lies at 62 - 27.9 = 34.1.
        const float dy = y - (62 - kChipThickness * chip);
        const float face = Ell(dx, dy, 0, 0, kChipHalfWidth, kChipHalfFace);
        const float side =
            std::max(std::abs(dy - kChipThickness / 2) - kChipThickness / 2, std::abs(dx) - kChipHalfWidth);
        // The smaller distance joins the ellipse of the face with the straight band below it into
        // one outline.
        const float coverage = Cov(std::min(face, side), pixel);
        if (coverage <= 0) continue;
        color =
            Lerp(color, chip == top && face < 0 ? ChipFace(paint, dx, dy) : ChipSide(paint, dx, dy, chip), coverage);
    }
    return color;
}

Color ChipRackAt(float x, float y, float pixel) {
    const float outline = Cov(RoundedSdf(x, y, 300, 76, 9), pixel);
    if (outline <= 0) return kClear;

    const float down = Smooth01(y / 76);
    Color color = Lerp(Lerp(kLightBrass, kDarkBrass, down), kMiddleBrass, 0.35f);

    const float well = RoundBox(x - 150, y - 41, 141, 26, 5);
    // The limit matches the end of the fade below, so nothing of the well is lost. It also trims
    // the stacks: the lowest chips reach down to about 68, and the well ends at 67.
    if (well < 0.8f) {
        const Color bottom{0.07f - 0.05f * down, 0.035f - 0.023f * down, 0.02f - 0.012f * down};
        color = Lerp(color, bottom, FadeOut(-0.8f, 0.8f, well));
        color = Lerp(color, kLightBrass, SoftLine(well, 1.2f) * 0.35f);
        for (int column = 0; column < Count(RackColors); ++column) color = WithChipColumn(color, column, x, y, pixel);
    }
    return color.WithAlpha(outline);
}

// The shoe

/// One pixel of the shoe, in the frame of its tilted body: u along it, v down from its top edge.
class ShoePainter {
public:
    // Turns the point about (24, 70), so the body rises 9° to the right: u = 200, v = 0 lies near
    // (221.5, 38.7). The shadow uses the unturned x and y and therefore stays level, with an edge
    // six pixels soft.
    ShoePainter(float x, float y, float pixel)
        : _u((x - 24) * kTiltCos - (y - 70) * kTiltSin),
          _v((x - 24) * kTiltSin + (y - 70) * kTiltCos),
          _pixel(pixel),
          _color(Over(kClear, {0, 0, 0.03f}, 0.5f * Cov(Ell(x, y, 125, 106, 100, 11), 6 * pixel))) {}

    // Call it once, as the passes build on the colour left by the one before. The cards come after
    // the body and hide its upper edge.
    Color Paint() {
        Body();
        Cards();
        Badge();
        Outlined(Box(212, -18, 6, 30, 3), {0.66f, 0.72f, 0.84f});  // the end plate
        return _color;
    }

private:
    static constexpr float kTiltCos = 0.98768836f, kTiltSin = 0.15643448f;  // of 9°
    static constexpr Color kInk{0.12f, 0.07f, 0.11f};

    void Body() {
        const float down = Sstep(-12, 30, _v);
        Outlined(Box(100, 12, 106, 23, 7), {0.78f - 0.32f * down, 0.82f - 0.3f * down, 0.9f - 0.24f * down});
        Fill(Box(100, 2.5f, 100, 1.4f, 1), kWhite, 0.45f);
        Fill(Box(100, 23.5f, 104, 1.5f, 0.7f), LobbyGold);
    }

    void Cards() {
        Outlined(Box(104, -22, 108, 24, 6), {0.93f, 0.95f, 0.99f});

        const float back = Box(118, -22, 84, 18, 3);
        // The product of the sines is zero along two sets of diagonals about 5.7 units apart,
        // which leaves separate diamonds between them.
        const float diamonds = Sstep(0.55f, 0.9f, std::abs(std::sin(0.55f * (_u + _v)) * std::sin(0.55f * (_u - _v))));
        Fill(back, {0.1f, 0.14f, 0.4f});
        Fill(back, {0.35f, 0.5f, 0.95f}, 0.5f * diamonds);
        Fill(std::abs(back + 1.8f) - 0.9f, {0.96f, 0.96f, 0.98f}, Cov(back, 3 * _pixel));

        Fill(Box(70, -22, 1.3f, 17, 0.4f), {0.85f, 0.15f, 0.2f});  // the cut card
        Fill(Box(118, -36.5f, 82, 1, 0.6f), kWhite, 0.5f);
    }

    void Badge() {
        const float badge = Box(14, -12, 12, 12, 3);
        Fill(badge, kInk);
        for (const float bar : {-6.f, -11.f, -16.f}) {
            Fill(Box(14, bar, 10, 0.9f, 0.4f), {0.95f, 0.95f, 0.98f}, Cov(badge + 1, _pixel));
        }
    }

    float Box(float u, float v, float halfWidth, float halfHeight, float radius) const {
        return RoundBox(_u - u, _v - v, halfWidth, halfHeight, radius);
    }
    void Fill(float shape, Color paint, float strength = 1) {
        _color = Over(_color, paint, strength * Cov(shape, _pixel));
    }
    // The ink is the same shape grown by 1.8 and has to go first; the paint then leaves just its
    // border showing.
    void Outlined(float shape, Color paint) {
        Fill(shape - 1.8f, kInk);
        Fill(shape, paint);
    }

    float _u;
    float _v;
    float _pixel;
    Color _color;
};

}  // namespace

TexturePtr BlackjackRail(int width, int height) {
    // Here the height sets the scale, so a rail of any width keeps the same padding and wood.
    const float scale = height / kRailHeight;
    return Make(width, height, [=](int x, int y) {
        const float column = x + 0.5f;
        const float row = height - y - 0.5f;
        const float down = row / scale;

        Color color{0.02f, 0.015f, 0.01f};
        // Below 31 units the dark base colour stays, as a strip 3 units high under the wood.
        if (down < kRailWoodTo) {
            color =
                Lifted(down < kRailWoodFrom ? RailPadding(down) : RailWood(column, row, down), Speckle(x, y, 0.02f));
        }
        color = Lerp(color, LobbyGold, SoftLine(down - 12.4f, 0.9f));
        color = Lerp(color, LobbyGold, SoftLine(down - kRailWoodTo, 0.9f));
        color = Lerp(color, Color{1, 0.92f, 0.6f}, SoftLine(down - 13.4f, 0.6f) * 0.5f);
        // Both ends fade to an alpha of 0.55 over 10 design units, which is 20 pixels at a height
        // of 68.
        return color.WithAlpha(0.55f + 0.45f * Sstep(0, 10 * scale, std::min(column, width - column)));
    });
}

TexturePtr BlackjackChipRack(int width, int height) {
    return MakeDesigned(width, height, 300, ChipRackAt);
}

TexturePtr BlackjackShoe(int width, int height) {
    return MakeDesigned(width, height, 230,
                        [](float x, float y, float pixel) { return ShoePainter(x, y, pixel).Paint(); });
}

}  // namespace Devaze::Game::ProcTex
