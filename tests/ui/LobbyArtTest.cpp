/*
 * Checks the lobby's generated textures by reading pixels at points picked to fall inside one part
 * each: a rim, a fill, a corner, a ring. Row 0 is the bottom, so higher rows lie nearer the top.
 * Tolerances are widened where a point lies on a gradient or a soft edge.
 */
#include "ui/art/LobbyArt.h"

#include "support/ui/PixelChecks.h"
#include "ui/art/Surfaces.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace ProcTex;

constexpr Color kDarkBlue{0.1f, 0.2f, 0.6f};

TEST(LobbyArtTest, ATierPanelIsSlightlyClearInsideAnOpaqueGoldRim) {
    const TexturePtr panel = TierPanel(96, 28, kDarkBlue);
    EXPECT_NEAR(PixelAt(panel, 48, 48).a, 0.97f, 0.005f);
    // Columns 1 and 94 mirror each other in a width of 96, yet the gold differs: the rim is bright
    // on the left and dark on the right.
    EXPECT_THAT(PixelAt(panel, 1, 48), IsColor(GoldRamp(0.745f)));
    EXPECT_THAT(PixelAt(panel, 94, 48), IsColor(GoldRamp(0.26f)));
    EXPECT_EQ(PixelAt(panel, 0, 0).a, 0);
}

TEST(LobbyArtTest, ATierHeaderDarkensALightAccentAndRoundsOnlyItsTop) {
    // The accent is far brighter than 0.52 and is brought down to it; the dark blue below passes
    // unchanged. The alpha of 0.2 given there is ignored, and the header stays opaque.
    EXPECT_NEAR(Luma(PixelAt(TierHeader(96, 17, {1, 0.9f, 0.5f}), 48, 48)), 0.52f, 0.005f);

    const TexturePtr header = TierHeader(96, 17, kDarkBlue.WithAlpha(0.2f));
    EXPECT_THAT(PixelAt(header, 48, 48), IsColor(kDarkBlue));
    EXPECT_THAT(PixelAt(header, 0, 0), IsColor(GoldRamp(0.55f), 0.05f));
    EXPECT_EQ(PixelAt(header, 0, 95).a, 0);
}

TEST(LobbyArtTest, TilesAreShadedFromBottomToTop) {
    // Rows 10 and 53 lie equally far from the two ends of a 64-pixel tile, so a difference between
    // them comes from the shading.
    const struct {
        TexturePtr Tile;
        Color AtRow10;
        Color AtRow53;
    } cases[] = {
        {Inset(64, 20), {0, 0.008f, 0.035f, 0.36f}, {0, 0.008f, 0.035f, 0.427f}},
        {Plaque(64, 20), {0.008f, 0.025f, 0.065f, 0.874f}, {0.079f, 0.095f, 0.132f, 0.779f}},
        {LobbyButton(64, 22), {0.668f, 0.668f, 0.668f}, {0.964f, 0.964f, 0.964f}},
        {GoldPlate(64, 25), GoldRamp(0.276f), GoldRamp(0.794f)},
    };
    for (const auto& [tile, low, high] : cases) {
        EXPECT_THAT(PixelAt(tile, 32, 10), IsColor(low));
        EXPECT_THAT(PixelAt(tile, 32, 53), IsColor(high));
        EXPECT_EQ(PixelAt(tile, 0, 63).a, 0);
    }
}

TEST(LobbyArtTest, ASeatShowsAGoldRingOrAPlusSign) {
    const TexturePtr taken = SeatBadge(80, true);
    EXPECT_THAT(PixelAt(taken, 40, 40), IsColor({0.03f, 0.04f, 0.09f}));
    EXPECT_THAT(PixelAt(taken, 40, 70), IsColor(GoldRamp(0.92f), 0.01f));

    const TexturePtr free = SeatBadge(80, false);
    EXPECT_NEAR(PixelAt(free, 48, 40).r, 0.43f, 0.02f);
    EXPECT_NEAR(PixelAt(free, 40, 31).r, 0.43f, 0.02f);
    // Five pixels off both axes is between the arms of the plus sign, where the badge stays dark.
    EXPECT_LT(PixelAt(free, 45, 45).r, 0.1f);
}

TEST(LobbyArtTest, AMiniTableIsFeltInLeatherInWoodOverAShadow) {
    const TexturePtr table = MiniTable(428, 208, {0.17f, 0.38f, 0.88f});
    const auto below = [&](float distance) { return PixelAt(table, 214, 104 - distance); };
    // A highlight up and left of the centre, 30% of the way from the cloth to white: 0.17 + 0.3 *
    // 0.83 = 0.419.
    EXPECT_THAT(PixelAt(table, 198, 116), IsColor({0.419f, 0.566f, 0.916f}, 0.03f));
    EXPECT_GT(below(62).b, 0.3f);
    EXPECT_THAT(below(71), IsColor({0.06f, 0.06f, 0.07f}, 0.03f));
    EXPECT_GT(below(85).r, 3 * below(85).b);
    EXPECT_THAT(below(94), IsColor({0, 0, 0, 0.62f}));
    EXPECT_EQ(PixelAt(table, 0, 207), kClear);
}

}  // namespace
}  // namespace Devaze::Testing
