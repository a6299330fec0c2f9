/*
 * Paints event pictures and reads single pixels back, so a change in geometry, blending or colour
 * shows up at a known spot. The later tests build on what the Painter test pins down: partial
 * coverage and erasing. Coordinates given as fractions run from 0 to 1 with y upwards, while whole
 * numbers are pixel columns and rows.
 */
#include "ui/art/EventArt.h"

#include "support/ui/PixelChecks.h"
#include "ui/art/EventPainter.h"
#include "ui/kit/Palette.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace EventArt;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// kRed is the fallback and so marks a refusal. Leading # signs are dropped, however many, and
// letter case is ignored. The last two refused texts are six characters long and strtol would take
// them, so length alone is not enough of a check.
TEST(EventArtTest, HexTakesExactlySixDigits) {
    for (const char* text : {"F2C14E", "#F2C14E", "###f2c14e"})
        EXPECT_EQ(Hex(text, kRed), Color::Hex(0xF2C14E)) << text;
    for (const char* text : {"", "#", "#F2C14", "#F2C14EFF", "#F2C14G", "-2C14E", "0xC14E"}) {
        EXPECT_EQ(Hex(text, kRed), kRed) << text;
    }
}

TEST(EventArtTest, ShapesCoverByNinthsAndErasingKeepsTheColour) {
    Painter paint(4);
    paint.Fill(Poly({}), kWhite);
    // The edge falls at 0.58 * 4 = 2.32 pixels, so in column 2 one of three sample columns is
    // covered, which gives 3/9.
    paint.Fill(Box(0, 0, 0.58f, 1), kRed);
    paint.Fill(Poly({{0, 0.75f}, {1, 0.75f}, {1, 1}, {0, 1}}), kBlue.WithAlpha(0.5f));
    // This reaches 0.17 * 4 = 0.68 of pixel (0, 0) and takes six of its nine samples. The 3/9 left
    // must still be pure red.
    paint.Erase(Box(0, 0, 0.17f, 0.25f));
    const TexturePtr picture = paint.ToSprite().texture;

    EXPECT_THAT(PixelAt(picture, 1, 1), IsColor(kRed));
    EXPECT_THAT(PixelAt(picture, 2, 1), IsColor(kRed.WithAlpha(3 / 9.f)));
    EXPECT_THAT(PixelAt(picture, 3, 1), IsColor(kClear));
    EXPECT_THAT(PixelAt(picture, 1, 3), IsColor(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(PixelAt(picture, 0, 0), IsColor(kRed.WithAlpha(3 / 9.f)));
}

TEST(EventArtTest, OnlyTheBoltAndTheFireworksTakeTheAccent) {
    for (const std::string_view name : {"ovo", "raio", "fogos", "arvore", "coracao", "abobora", "mascara"}) {
        const Sprite symbol = Symbol(name, kRed);
        EXPECT_EQ(PixelAt(symbol, {0.5f, 0.5f}).a, 1) << name;
        EXPECT_EQ(!SamePicture(symbol.texture, Symbol(name, kBlue).texture), name == "raio" || name == "fogos") << name;
    }
    for (const char* unknown : {"", "fichas", "Ovo"}) EXPECT_FALSE(Symbol(unknown, kRed)) << unknown;
}

TEST(EventArtTest, TheMasksEyesAndTheBriefcasesHandleAreOpen) {
    const Sprite mask = Symbol("mascara", kRed);
    for (const float eye : {0.31f, 0.69f}) EXPECT_EQ(PixelAt(mask, {eye, 0.52f}).a, 0);

    const Sprite briefcase = Briefcase();
    EXPECT_EQ(PixelAt(briefcase, {0.5f, 0.72f}).a, 0);
    EXPECT_THAT(PixelAt(briefcase, {0.5f, 0.8f}), IsColor(Color{0.95f, 0.76f, 0.28f}.Shaded(0.85f)));
}

TEST(EventArtTest, ThePanelIsFramedTwiceAndFilledUpwards) {
    const Sprite panel = PanelFrame(kRed, kBlue);
    EXPECT_EQ(panel.border, Insets::All(44));

    // Height of the centre of row 40 in a picture of 128 rows, about 0.316. The fill there is
    // 0.316 red and 0.684 blue, so the first colour belongs to the top.
    const float up = 40.5f / 128;
    EXPECT_THAT(PixelAt(panel.texture, 0, 0), IsColor(kClear));
    EXPECT_THAT(PixelAt(panel.texture, 2, 40), IsColor(Lerp(Lux::GoldDeep, Lux::GoldHi, up)));
    EXPECT_THAT(PixelAt(panel.texture, 6, 40), IsColor(Color{0, 0, 0.55f}));
    EXPECT_THAT(PixelAt(panel.texture, 9, 40), IsColor(Lerp(Lux::GoldDeep, Lux::GoldHi, 0.4f + up / 2)));
    EXPECT_THAT(PixelAt(panel.texture, 64, 40), IsColor(Color{up, 0, 1 - up}));
}

TEST(EventArtTest, TheRibbonHasADarkEdgeAndANotch) {
    const TexturePtr ribbon = Ribbon(kRed).texture;
    EXPECT_EQ(PixelAt(ribbon, 0, 48).a, 0);
    EXPECT_THAT(PixelAt(ribbon, 2, 48), IsColor(Color{0.4f, 0, 0}));
    EXPECT_THAT(PixelAt(ribbon, 470, 48), IsColor(Color{0.812f, 0, 0}));
    EXPECT_EQ(PixelAt(ribbon, 476, 48).a, 0);
    EXPECT_THAT(PixelAt(ribbon, 505, 95), IsColor(Color{1, 0.35f, 0.35f}));
}

}  // namespace
}  // namespace Devaze::Testing
