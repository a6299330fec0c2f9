/*
 * Checks the drawing of a single card without a match: its field colour, its marks, how they scale
 * and which way up the symbols stand. Cards are built on a bare canvas and turned into a short
 * string of texts and symbol numbers, so one table can describe each kind. Symbols are then
 * sampled pixel by pixel, because that string cannot reveal a mirrored shape.
 */
#include "cardgames/CoringaCardUi.h"
#include "net/records/CoringaRecords.h"
#include "support/ui/PixelChecks.h"
#include "support/ui/UiDriver.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace CoringaCardUi;

/// The texts and glyphs ("#4") below a node, in drawing order.
std::string Marks(const Node& node) {
    // Walks the tree depth first, adding a node's own mark before those below it. An image is
    // identified by comparing its sprite with each Shape in turn, so Shape must give equal sprites
    // for equal numbers. The image test in the loop condition skips nodes that are not images.
    std::string marks;
    for (const auto& child : node.Children()) {
        if (const auto* label = dynamic_cast<const Label*>(child.get())) marks += label->Text() + " ";
        const auto* image = dynamic_cast<const Image*>(child.get());
        for (int glyph = 0; image && glyph <= kWildGlyph; ++glyph) {
            if (image->GetSprite() == Shape(glyph)) marks += "#" + std::to_string(glyph) + " ";
        }
        marks += Marks(*child);
    }
    return marks;
}

struct CoringaCardTest : testing::Test {
    UiDriver ui;
    UiKit kit;

    Image& Make(const std::optional<CoringaCardDto>& card, float width = 100) {
        return Create(kit, kit.CanvasRoot(), card, width);
    }
};

TEST_F(CoringaCardTest, EachKindHasItsFieldItsCentreMarkAndTwoCorners) {
    constexpr Color kBack{0.14f, 0.28f, 0.68f};
    // Each row gives kind, colour and number, then the expected field and marks. For a red-free
    // example, n with colour 2 and number 7 gives a central 7, then 7 and #2 in each corner. An
    // unknown kind such as novo keeps only the colour symbols. Colours outside 0 to 3 are clamped
    // for the field, -1 to 0 and 4 to 3, and lose their symbol.
    const std::tuple<std::optional<CoringaCardDto>, Color, const char*> cases[]{
        {std::nullopt, kBack, "C "},
        {{{"", 2, 7}}, kBack, "C "},
        {{{"n", 2, 7}}, Main[2], "7 7 #2 7 #2 "},
        {{{"d2", 0}}, Main[0], "+2 +2 #0 +2 #0 "},
        {{{"skip", 1}}, Main[1], "#4 #4 #1 #4 #1 "},
        {{{"rev", 3}}, Main[3], "#5 #5 #3 #5 #3 "},
        {{{"wild", 1}}, WildBg, "#6 #6 #6 "},
        {{{"w4", 1}}, WildBg, "#6 +4 +4 +4 "},
        {{{"novo", 1}}, Main[1], "#1 #1 "},
        {{{"n", -1, 5}}, Main[0], "5 5 5 "},
        {{{"n", 4, 5}}, Main[3], "5 5 5 "},
    };
    for (const auto& [card, field, marks] : cases) {
        const Image& made = Make(card);
        EXPECT_EQ(Marks(made), marks);
        EXPECT_EQ(made.Child("Fundo")->Find<Image>()->GetColor(), field) << marks;
    }
}

TEST_F(CoringaCardTest, MarksScaleWithTheCardButStayReadable) {
    Image& card = Make({{"n", 2, 7}});
    EXPECT_EQ(card.Size(), (Vec2{100, 145}));
    EXPECT_EQ(card.Find<Label>()->FontSize(), 46);
    EXPECT_EQ(card.Find<Label>()->GetColor(), Dark[2]);

    // Measured from the card's centre, with y growing upwards. On a card of 100 by 145 this puts
    // the lower index 17.5 from the right edge and 20 from the bottom.
    const Vec2 lowerIndex = card.Child("CantoBaixo")->Find<Label>()->ScreenRect().Center() - card.ScreenRect().Center();
    EXPECT_LT(glm::distance(lowerIndex, Vec2{32.5f, -52.5f}), 0.01f);
    // In proportion to 46 at width 100, the text would be about 5.5 at width 12; 8 is the smallest
    // size allowed.
    EXPECT_EQ(Make(std::nullopt, 12).Find<Label>()->FontSize(), 8);
}

TEST_F(CoringaCardTest, GlyphsStandTheRightWayUp) {
    // Positions are fractions of the sprite. One point must be painted and the other transparent,
    // chosen so that a flipped symbol fails: symbol 0, for example, is painted at height 0.2 and
    // clear at 0.8. Symbol 5 is probed at both ends because its two halves point in opposite ways.
    struct Probe {
        int glyph;
        Vec2 inside;
        Vec2 outside;
    };
    constexpr Probe kProbes[]{{0, {0.2, 0.2}, {0.2, 0.8}},    {1, {0.9, 0.5}, {0.87, 0.65}},
                              {2, {0.2, 0.2}, {0.15, 0.15}},  {3, {0.28, 0.3}, {0.28, 0.7}},
                              {4, {0.6, 0.6}, {0.4, 0.6}},    {5, {0.68, 0.85}, {0.32, 0.85}},
                              {5, {0.32, 0.15}, {0.68, 0.15}}};
    for (const Probe& probe : kProbes) {
        EXPECT_EQ(PixelAt(Shape(probe.glyph), probe.inside), kWhite) << probe.glyph;
        EXPECT_EQ(PixelAt(Shape(probe.glyph), probe.outside).a, 0) << probe.glyph;
    }

    const Sprite wild = Shape(kWildGlyph);
    EXPECT_THAT(PixelAt(wild, {0.3, 0.7}), IsColor(Main[0]));
    EXPECT_THAT(PixelAt(wild, {0.3, 0.3}), IsColor(Main[1]));
    EXPECT_THAT(PixelAt(wild, {0.7, 0.7}), IsColor(Main[2]));
    EXPECT_THAT(PixelAt(wild, {0.7, 0.3}), IsColor(Main[3]));
    // The middle line between the coloured quarters is white.
    EXPECT_EQ(PixelAt(wild, {0.5, 0.7}), kWhite);
    EXPECT_GT(PixelAt(CoringaCardUi::Face(), {0.5, 0.9}).r, PixelAt(CoringaCardUi::Face(), {0.5, 0.1}).r);
}

}  // namespace
}  // namespace Devaze::Testing
