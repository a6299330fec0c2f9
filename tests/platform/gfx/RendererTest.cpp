/*
 * Renders small scenes offscreen and checks single pixels of the result. A test fills the
 * fixture's list, and Shot captures it and clears it for the next scene. The screen is 256 pixels
 * square and the usual placement is the identity, so quad coordinates are pixel coordinates.
 * Expected colours are worked out by hand and compared with a small tolerance for rounding.
 */
#include <gmock/gmock.h>

#include "platform/gfx/Atlas.h"
#include "platform/gfx/Screen.h"
#include "platform/host/Offscreen.h"

namespace Devaze::Platform {
namespace {

constexpr int kSide = 256;
constexpr Rect kWholeScreen{0, 0, kSide, kSide};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
const Placement kInPixels(1);

// Each channel may be off by 3 out of 255, but alpha must be exactly 255, since the finished
// picture is opaque.
MATCHER_P3(IsRgb, r, g, b, "") {
    return std::abs(arg.r - r) <= 3 && std::abs(arg.g - g) <= 3 && std::abs(arg.b - b) <= 3 && arg.a == 255;
}

TexturePtr Painted(int width, int height, const std::function<Color32(int, int)>& pixel, Wrap wrap = Wrap::Clamp) {
    Bitmap bitmap(width, height);
    // Pixels lie row by row, so the remainder gives x and the quotient gives y.
    for (int i = 0; i < width * height; ++i) bitmap.Pixels()[i] = pixel(i % width, i / width);
    return Texture::Make(std::move(bitmap), wrap);
}

TexturePtr RedBelowBlue(Wrap wrap = Wrap::Clamp) {
    // Red fills rows 0 to 31, which land at the smaller y of the shot.
    return Painted(64, 64, [](int, int y) { return y < 32 ? kRed : kBlue; }, wrap);
}

class RendererTest : public testing::Test {
protected:
    // The members are built before this body runs, so the list is started again once the screen
    // has its test size.
    RendererTest() {
        Screen::Set(kSide, kSide);
        list.Clear();
    }
    // The screen size is shared, so it is put back for the tests that follow.
    ~RendererTest() override { Screen::Set(1920, 1080); }

    /// Draws the list and starts the next one.
    Bitmap Shot() {
        Bitmap shot = offscreen.Capture(list);
        list.Clear();
        return shot;
    }

    Offscreen offscreen;
    DrawList list;
};

// A small quad is drawn from the atlas and a large one from its own texture, so most cases try both.
constexpr int kSmallAndLarge[] = {80, kSide};

TEST_F(RendererTest, BlendsStraightAlphaInOrder) {
    for (const int side : kSmallAndLarge) {
        list.Clear({0, 1, 0});
        list.AddQuad(RedBelowBlue(), {1, 1, 1, 0.5f}, kInPixels, {0, 0, side, side});
        // Half red over green gives 128, 127, 0. A quarter of white over that gives 128 * 0.75 +
        // 64 = 160, then 159 and 64. This quad covers only the left half, so the right edge still
        // shows the first step.
        list.AddQuad(nullptr, {1, 1, 1, 0.25f}, kInPixels, {0, 0, side / 2, side});
        const Bitmap shot = Shot();
        EXPECT_THAT(shot.At(side - 1, 0), IsRgb(128, 127, 0));
        EXPECT_THAT(shot.At(side - 1, side - 1), IsRgb(0, 127, 128));
        EXPECT_THAT(shot.At(0, 0), IsRgb(160, 159, 64));
    }
}

TEST_F(RendererTest, ClearBlackPixelsLeaveNoDarkFringe) {
    // 8 texels are enlarged at both sizes and 1001 are shrunk, so both kinds of filtering are
    // covered.
    for (const int texels : {8, 1001}) {
        const auto stripes =
            Painted(texels, 4, [](int x, int) { return x % 2 ? Color32{255, 255, 255, 255} : Color32{}; });
        for (const int side : kSmallAndLarge) {
            list.Clear(kWhite);
            list.AddQuad(stripes, kWhite, kInPixels, {0, 0, side, side});
            const Bitmap shot = Shot();
            // Averaging a white texel with a clear black one without weighting by alpha gives grey
            // 128 at half alpha, which over white is 191. Weighted by alpha, the colour stays
            // white and the sum is 255.
            for (int x = 0; x < side; ++x) ASSERT_THAT(shot.At(x, 10), IsRgb(255, 255, 255)) << x;
        }
    }
}

TEST_F(RendererTest, AFinePatternOfAnySizeShrinksToItsMean) {
    const auto lines = Painted(1203, 701, [](int x, int) { return x % 4 ? kBlue : kRed; });
    for (const int side : {7, 60, 120}) {
        list.AddQuad(lines, kWhite, kInPixels, {0, 0, side, side});
        const Bitmap shot = Shot();
        // One column in four is red, so the mean is 255 / 4, about 64. Picking single texels would
        // give 0 or 255 instead.
        for (int x = 0; x < side; ++x) ASSERT_NEAR(shot.At(x, 3).r, 64, 20) << side << ", " << x;
    }
}

TEST_F(RendererTest, ClampsOrRepeatsAndNeverShowsAnAtlasNeighbour) {
    // The picture coordinate runs to 2 over 80 pixels. At y = 50 it is about 1.26, which repeats
    // to 0.26, in the red half, while the clamped quad stays on the last blue row.
    list.AddQuad(RedBelowBlue(Wrap::Repeat), kWhite, kInPixels, {0, 0, 40, 80}, {0, 0, 1, 2});
    list.AddQuad(RedBelowBlue(), kWhite, kInPixels, {40, 0, 40, 80}, {0, 0, 1, 2});
    for (const Color32 color : {kBlue, kRed, kBlue}) {
        // The blue pictures enter the atlas just before and after the red one but are drawn at
        // about 1/255 opacity, within the tolerance. Blue at a corner of the red quad would thus
        // come from filtering across the border in the atlas.
        list.AddQuad(Texture::Make(Bitmap(2, 2, color)), color == kRed ? kWhite : kWhite.WithAlpha(0.004f), kInPixels,
                     {100, 100, 50, 50});
    }
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(20, 50), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(60, 50), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(100, 100), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(149, 149), IsRgb(255, 0, 0));
}

TEST_F(RendererTest, ClipsToTheRectangleAndTheCircleWithoutMovingThePicture) {
    list.SetClip(DrawList::Clip{{100, 120, 50, 100}});
    list.AddQuad(RedBelowBlue(), kWhite, kInPixels, kWholeScreen);
    // The circle has its centre at 40, 40 and radius 30. Pixel 40, 68 is 28 away and stays, while
    // 64, 64 is about 34 away and goes, though it is inside the circle's bounding square.
    list.SetClip(DrawList::Clip{kWholeScreen, {40, 40}, 30});
    list.AddQuad(nullptr, kWhite, kInPixels, kWholeScreen);
    list.SetClip(std::nullopt);
    list.AddQuad(nullptr, {0, 1, 0}, kInPixels, {250, 250, 50, 50});
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(100, 120), IsRgb(255, 0, 0));
    // The picture still spans the whole screen, so blue starts at y = 128 and not halfway down the
    // clip.
    EXPECT_THAT(shot.At(149, 132), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(40, 68), IsRgb(255, 255, 255));
    EXPECT_THAT(shot.At(255, 255), IsRgb(0, 255, 0));
    for (const auto [x, y] : {std::pair{99, 150}, {150, 150}, {120, 119}, {120, 220}, {64, 64}}) {
        EXPECT_THAT(shot.At(x, y), IsRgb(0, 0, 0)) << x << ", " << y;
    }
}

TEST_F(RendererTest, AFloorThatReachesBehindTheCameraIsInPerspective) {
    // The horizon is at y = 200 and depth d at y = 200 - 200 / d. The picture's halves meet at depth 4.
    const auto at = [](float x, float depth, Vec2 uv) {
        // Position is given before the division by depth: x / depth + 128 and 200 - 200 / depth on
        // screen.
        return DrawList::Vertex{{x + 128 * depth, 200 * depth - 200, depth}, uv};
    };
    const DrawList::Vertex floor[] = {at(-200, -2, {0, 0}), at(200, -2, {1, 0}), at(200, 10, {1, 1}),
                                      at(-200, 10, {0, 1})};
    // The two triangles wind opposite ways, so both windings have to be drawn. Down the middle
    // column they meet at depth 4.
    const uint16_t triangles[] = {0, 1, 2, 0, 3, 2};
    list.AddTriangles(RedBelowBlue(), kWhite, floor, triangles);
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(128, 0), IsRgb(255, 0, 0));
    // y = 146 is depth 200 / 54 = 3.7 and y = 154 is depth 4.35, on either side of the colour
    // change at y = 150.
    EXPECT_THAT(shot.At(128, 146), IsRgb(255, 0, 0));
    EXPECT_THAT(shot.At(128, 154), IsRgb(0, 0, 255));
    EXPECT_THAT(shot.At(10, 154), IsRgb(0, 0, 0));
    // The far edge, depth 10, is at y = 180, so the floor ends just before this pixel.
    EXPECT_THAT(shot.At(128, 181), IsRgb(0, 0, 0));
    // Dividing by the near edge's depth of -2 would put it at y = 300 and fill this pixel, so the
    // part behind the camera has to be cut off first.
    EXPECT_THAT(shot.At(128, 250), IsRgb(0, 0, 0));
}

TEST_F(RendererTest, ATurnedQuadHasSmoothEdgesAndKeepsItsArea) {
    for (const float thickness : {40.f, 0.5f}) {
        // 0.8 and 0.6 form a pure rotation, since their squares add up to 1, so the area stays 100
        // * thickness.
        list.AddQuad(nullptr, kWhite, {0.8f, 0.6f, 0, -0.6f, 0.8f, 0, 100, 50, 1}, {0, 0, 100, thickness});
        const Bitmap shot = Shot();
        float area = 0;
        int partial = 0;
        for (const Color32 pixel : shot.Pixels()) {
            area += pixel.r / 255.f;
            partial += pixel.r > 20 && pixel.r < 235;
        }
        EXPECT_NEAR(area, 100 * thickness, 4);
        // The strip half a pixel thick consists of partly covered pixels, and its area is right
        // only if their brightness follows the coverage.
        EXPECT_GT(partial, 100);
    }
}

TEST_F(RendererTest, TextIsSharpAtAnyScaleAndPosition) {
    const auto shoot = [&](float size, float scale, float shift) {
        TextLayout text;
        text.Build("Ação", {.size = size, .align = Align::Center}, {});
        list.AddText(text, kWhite, {scale, 0, 0, 0, scale, 0, 128 + shift, 128 + shift, 1});
        return Shot();
    };
    // Lists the lit pixels in reading order without their positions, so two shots are equal when
    // the glyph pictures are, wherever they stand.
    const auto inkOf = [](const Bitmap& shot) {
        std::vector<uint8_t> ink;
        for (const Color32 pixel : shot.Pixels()) {
            if (pixel.r > 0) ink.push_back(pixel.r);
        }
        return ink;
    };
    const auto unscaled = inkOf(shoot(80, 1, 0));
    EXPECT_GT(std::ranges::count(unscaled, 255), unscaled.size() / 2);
    // 40 * 2 and 160 * 0.5 both come to 80 pixels, so glyphs must be made for the size on screen.
    // The shift of 0.37 must also land on whole pixels, or the edges would blur.
    EXPECT_EQ(inkOf(shoot(40, 2, 0)), unscaled);
    EXPECT_EQ(inkOf(shoot(160, 0.5f, 0.37f)), unscaled);
}

TEST_F(RendererTest, MarkupColoursTextButNotItsSilhouette) {
    TextLayout text;
    text.Build("<color=#FF0000>█</color>█", {.size = 100, .align = Align::Center, .markup = true}, {});
    list.AddText(text, {0, 1, 0, 0.5f}, {1, 0, 0, 0, 1, 0, 128, 64, 1});
    list.AddText(text, {0, 0, 1}, {-1, 0, 0, 0, 1, 0, 128, 192, 1}, true);
    const Bitmap shot = Shot();
    // The tag replaces the colour but keeps the alpha of the call, so red comes out at half
    // strength.
    EXPECT_THAT(shot.At(90, 64), IsRgb(128, 0, 0));
    EXPECT_THAT(shot.At(166, 64), IsRgb(0, 128, 0));
    // The x axis is mirrored, which brings the block marked red to the right of 128. As a
    // silhouette it takes the blue of the call.
    EXPECT_THAT(shot.At(166, 192), IsRgb(0, 0, 255));
}

TEST_F(RendererTest, PicturesSurviveTheAtlasGrowingAndStartingAfresh) {
    const TexturePtr lasting = RedBelowBlue();
    const int generation = Atlas::Shared().Generation();
    // Runs until the atlas has started afresh twice. The changing shade tells this round's picture
    // from an earlier one left in the same place.
    for (int shade = 0; Atlas::Shared().Generation() < generation + 2; shade += 5) {
        list.AddQuad(lasting, kWhite, kInPixels, {0, 0, 64, 64});
        const auto passing = Texture::Make(Bitmap(512, 512, {0, static_cast<uint8_t>(shade), 0, 255}));
        list.AddQuad(passing, kWhite, kInPixels, {100, 0, 64, 64}, {0, 0, 0.1f, 0.1f});
        const Bitmap shot = Shot();
        ASSERT_THAT(shot.At(10, 10), IsRgb(255, 0, 0));
        ASSERT_THAT(shot.At(110, 10), IsRgb(0, shade, 0));
    }
}

TEST_F(RendererTest, AGlTextureGoesWithItsTexture) {
    TexturePtr backdrop = RedBelowBlue();
    list.AddQuad(backdrop, kWhite, kInPixels, kWholeScreen);
    Shot();
    // The second shot draws nothing, and the texture stays because the test still holds the
    // picture.
    Shot();
    EXPECT_EQ(offscreen.TextureCount(), 1);
    backdrop = nullptr;
    // The GL texture is released by the next capture, so the count is read after one more shot.
    Shot();
    EXPECT_EQ(offscreen.TextureCount(), 0);
}

}  // namespace
}  // namespace Devaze::Platform
