/*
 * Checks the chips: which denomination stands for an amount, how the painted chip looks, and how
 * styles and shipped pictures change it. Colours are sampled by radius and angle, so the same test
 * point works for a chip of any size. Styled chips and plain ones come from separate catalogues,
 * and only the plain ones give way to pictures.
 */
#include "support/ui/PixelChecks.h"
#include "support/ui/TempAssets.h"
#include "ui/art/Chip.h"
#include "ui/catalog/ChipSet.h"
#include "ui/catalog/ChipStyles.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

constexpr Color kRed{0.82f, 0.20f, 0.17f};
constexpr Color kIvory{0.95f, 0.94f, 0.90f};

/// The radius is a share of the chip's.
Color OnChip(const TexturePtr& chip, float radius, float degrees) {
    const Vec2 turn{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
    // Radius 0 is the centre and 1 the edge. On a chip 128 wide, radius 0.85 at 0 degrees is the
    // pixel (118.4, 64).
    const Vec2 point = (1.f + radius * turn) * (chip->Width() / 2.f);
    return PixelAt(chip, point.x, point.y);
}

TEST(ChipsTest, AnAmountShowsTheHighestDenominationNotAboveIt) {
    // Amounts below 1 use the lowest chip and those beyond the last denomination the highest. The
    // final case does not fit in 32 bits.
    const std::pair<int64_t, std::string> cases[] = {
        {-7, "1"}, {0, "1"}, {4, "1"}, {5, "5"}, {999, "500"}, {1000, "1K"}, {250000, "100K"}, {1LL << 40, "100K"},
    };
    for (const auto& [amount, label] : cases) EXPECT_EQ(ChipSet::LabelOf(ChipSet::Index(amount)), label) << amount;
}

TEST(ChipsTest, TheEdgeIsStripedOutsideTwoRings) {
    const TexturePtr chip = ProcTex::Chip(128, kRed, ProcTex::kNoEmblem);
    // The pattern repeats every 45 degrees, with ivory halfway between two stretches of the chip's
    // own colour.
    for (float degrees = 0; degrees < 360; degrees += 45) {
        EXPECT_THAT(OnChip(chip, 0.85f, degrees), IsColor(kRed)) << degrees;
        EXPECT_THAT(OnChip(chip, 0.85f, degrees + 22.5f), IsColor(kIvory)) << degrees;
    }
    EXPECT_THAT(OnChip(chip, 0.725f, 0), IsColor(kIvory));
    EXPECT_THAT(OnChip(chip, 0.69f, 0), IsColor(kRed));
    // At 45 degrees, radius 1.1 is outside the round chip but still inside its square bitmap.
    EXPECT_EQ(OnChip(chip, 1.1f, 45), kClear);
}

TEST(ChipsTest, OnlyLargeChipsHavePlaquesAndAnEmblem) {
    const TexturePtr large = ProcTex::Chip(256, kRed, ProcTex::kHearts);
    constexpr Color kBlackPip{0.08f, 0.09f, 0.16f}, kRedPip{0.78f, 0.16f, 0.24f};
    EXPECT_THAT(OnChip(large, 0, 0), IsColor({0.97f, 0.95f, 0.88f}));
    for (const float degrees : {45, 225}) EXPECT_THAT(OnChip(large, 0.45f, degrees), IsColor(kBlackPip));
    for (const float degrees : {135, 315}) EXPECT_THAT(OnChip(large, 0.45f, degrees), IsColor(kRedPip));
    EXPECT_THAT(OnChip(large, 0.56f, 45), IsColor(kIvory));

    const TexturePtr small = ProcTex::Chip(95, kRed, ProcTex::kHearts);
    // At this size the emblem must make no difference, so the chip equals one painted without any,
    // pixel for pixel.
    EXPECT_TRUE(std::ranges::equal(small->Pixels().Pixels(), ProcTex::Chip(95, kRed, -1)->Pixels().Pixels()));
    EXPECT_LT(OnChip(small, 0.56f, 45).g, 0.3f);
}

TEST(ChipsTest, ADarkChipHasLightRays) {
    EXPECT_GT(OnChip(ChipSet::TextureAt(7, 64, false), 0.6f, 0).b, 0.5f);
}

TEST(ChipsTest, AStyleTintsTheChipAndAnUnknownOneLeavesItPlain) {
    const TexturePtr golden = ChipStyles::TextureAt("ouro", 0, 128, false);
    EXPECT_THAT(OnChip(golden, 0.85f, 0), IsColor({0.82f, 0.778f, 0.69f}));
    EXPECT_THAT(OnChip(golden, 0.85f, 22.5f), IsColor({1, 0.93f, 0.68f}));
    // A negative index is raised to 0, and the same texture comes back from the cache.
    EXPECT_EQ(ChipStyles::TextureAt("ouro", -3, 128, false), golden);
    // The last argument counts as part of what is cached, so both variants are kept apart.
    EXPECT_NE(ChipStyles::TextureAt("ouro", 0, 128, true), golden);

    for (const char* id : {"", "classico"}) {
        // Index 99 is lowered to 9, the last chip.
        EXPECT_EQ(ChipStyles::SpriteAt(id, 99, 64, true), ChipSet::SpriteAt(9, 64, true)) << id;
    }
}

TEST(ChipsTest, APictureReplacesThePlainChipButNotAStyledOne) {
    EXPECT_FALSE(ChipSet::HasArt());

    const TempAssets assets;
    assets.AddPicture("Chips/ficha_1", Bitmap(3, 3));
    assets.AddPicture("Chips/ficha_1k_liso", Bitmap(5, 5));
    EXPECT_TRUE(ChipSet::HasArt());
    EXPECT_EQ(ChipSet::TextureAt(0, 64, true)->Width(), 3);
    // 1500 takes the 1K chip. Its only picture is the "_liso" one, which serves the false variant,
    // so the true variant below is still painted at 64.
    EXPECT_EQ(ChipSet::SpriteOfValue(1500, 64, false).texture->Width(), 5);
    EXPECT_EQ(ChipSet::SpriteOfValue(1500, 64, true).texture->Width(), 64);
    EXPECT_EQ(ChipStyles::TextureAt("veludo", 0, 64, true)->Width(), 64);
}

}  // namespace
}  // namespace Devaze::Testing
