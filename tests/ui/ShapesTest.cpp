/*
 * Checks the drawing helpers at their limits and a few finished shapes by the alpha of chosen
 * pixels. The helpers turn a colour function into a texture, blend colours and smooth a step
 * between two edges.
 */
#include "ui/art/Shapes.h"

#include <gmock/gmock.h>

#include "ui/art/LuxArt.h"

namespace Devaze::Game::ProcTex {
namespace {

int AlphaAt(const TexturePtr& texture, int x, int y) {
    return texture->Pixels().At(x, y).a;
}

TEST(ShapesTest, PixelsStartAtTheBottomRowAndSurviveWildValues) {
    // Channels are clamped to 0 to 1 before they become bytes: 7 gives 255, while NAN and -1 give
    // 0.
    const TexturePtr texture = Make(2, 2, [](int x, int y) { return Color{x, y * 7, NAN, -1}; });
    EXPECT_THAT(texture->Pixels().Pixels(), testing::ElementsAre(Color32{0, 0, 0, 0}, Color32{255, 0, 0, 0},
                                                                 Color32{0, 255, 0, 0}, Color32{255, 255, 0, 0}));
}

TEST(ShapesTest, BlendsKeepTheirRulesAtTheEdges) {
    const Color faintRed{1, 0, 0, 0.00005};
    // An almost invisible result becomes fully clear instead of keeping its red.
    EXPECT_EQ(Layer(kClear, faintRed, 1), kClear);
    EXPECT_EQ(Layer(kClear, {1, 0, 0, 0.5}, 1), Color(1, 0, 0, 0.5));
    EXPECT_EQ(Over(faintRed, kWhite, 0), faintRed);
    // Over goes by the coverage and not by the top colour's alpha, so clear white at 0.5 still
    // gives opaque grey.
    EXPECT_EQ(Over(kBlack, kWhite.WithAlpha(0), 0.5), Color(0.5, 0.5, 0.5, 1));
    // Equal edges would divide by zero; the result is 0. Reversed edges are allowed: (-5 - 1) / (0
    // - 1) = 6, clamped to 1.
    EXPECT_EQ(Sstep(1, 1, 5), 0);
    EXPECT_EQ(Sstep(1, 0, -5), 1);
}

TEST(ShapesTest, ShapesCoverWhatTheyShould) {
    const TexturePtr ring = Circle(128, kClear, kWhite, 9);
    EXPECT_THAT((std::array{AlphaAt(ring, 0, 64), AlphaAt(ring, 5, 64), AlphaAt(ring, 12, 64)}),
                testing::ElementsAre(0, 255, 0));

    // A heart has its point at the bottom, and a spade at the top.
    EXPECT_EQ(AlphaAt(Suit(kHearts, 64), 10, 54), 255);
    EXPECT_EQ(AlphaAt(Suit(kSpades, 64), 10, 54), 0);

    const TexturePtr ticket = TicketIcon(128, kWhite);
    EXPECT_EQ(ticket->Height(), 79);
    EXPECT_EQ(AlphaAt(ticket, 6, 39), 0);  // the notch
    EXPECT_EQ(AlphaAt(ticket, 6, 20), 255);

    const TexturePtr header = LuxHeader(120);
    EXPECT_EQ(header->Height(), 152);
    EXPECT_EQ(header->Pixels().At(0, 31), (Color32{201, 160, 76, 255}));
}

}  // namespace
}  // namespace Devaze::Game::ProcTex
