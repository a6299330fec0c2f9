/*
 * Checks the blackjack table in its perspective and flat forms, along with the painted things that
 * lie on it. The first tests work on the geometry alone: projection, ellipse and the heights of
 * spots and cards. The later ones sample the painted felts at stage points and test the colour
 * found there. Whether the table is in perspective is one process-wide switch, read from the
 * stored preferences, and it changes both geometry and pictures.
 */
#include "platform/core/Prefs.h"
#include "platform/core/ProcessState.h"
#include "support/ui/PixelChecks.h"
#include "support/ui/TempAssets.h"
#include "ui/art/CasinoFelts.h"
#include "ui/art/DealerProps.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace BjTable25D;

constexpr Color kWell{0.025f, 0.02f, 0.015f};

Color OnStage(const Sprite& felt, Vec2 point) {
    // The stage is 1920 by 1080 with y going down, the felt 1024 by 576 with rows counted from the
    // bottom. Stage point (960, 120) is therefore pixel (512, 512).
    return PixelAt(felt.texture, point.x / 1920 * 1024, (1 - point.y / 1080) * 576);
}

// Ratios between channels, here and for wood, tell the material apart while its brightness may
// vary with the shading.
bool IsFelt(Color color) {
    return color.b > 0.15f && color.b > 3 * color.r;
}
bool IsWood(Color color) {
    return color.r > 0.2f && color.r > 3 * color.b;
}
bool IsGold(Color color) {
    return color.r > 0.8f && color.g > 0.62f && color.b < 0.45f;
}

TEST(CasinoTablesTest, TheProjectionMeetsItsLandmarks) {
    EXPECT_EQ(Persp(770), 1);
    EXPECT_NEAR(glm::distance(ToStage(ToWorld({311, 640})), Vec2(311, 640)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(ArcAt(1, kPi / 2), Vec2(960, 905)), 0, 0.01f);
    // EllipseScaleForY undoes ArcAt at the middle of the arc: the scale found for 400 leads back
    // to y = 400.
    EXPECT_NEAR(ArcAt(EllipseScaleForY(400), kPi / 2).y, 400, 0.01f);

    EXPECT_NEAR(ArcPoint(1, kPi / 2).AngleDeg, 0, 0.1f);
    // Angles beyond a quarter turn lie to the left of the middle, with a positive tilt.
    const ArcPlace left = ArcPoint(1, kPi / 2 + 0.5f);
    EXPECT_NEAR(glm::distance(left.Point, Vec2(374, 790)), 0, 1);
    EXPECT_NEAR(left.AngleDeg, 24, 0.5f);
}

TEST(CasinoTablesTest, TheSpotsLieOnThePaintedEllipse) {
    for (const float x : {200, 600, 960, 1500}) {
        EXPECT_NEAR(ProcTex::BjEdge({x, SpotY(x)}, SpotA, SpotB).Distance, 0, 0.01f) << x;
    }
    // No point of the ellipse has so large an x, so the height falls back to FlatY.
    EXPECT_NEAR(SpotY(3000), FlatY, 0.01f);

    // The table's edge is at y = 905 here, so 915 is 10 outside it. Distances grow outwards, and
    // outwards at this point means down the stage.
    const auto [distance, outward] = ProcTex::BjEdge({960, 915}, A, B);
    EXPECT_NEAR(distance, 10, 0.1f);
    EXPECT_NEAR(outward.y, 1, 0.001f);
}

TEST(CasinoTablesTest, TheStoredSwitchIsReadOnceAndFlattensTheTable) {
    EXPECT_NEAR(SpotY(960), 752, 0.01f);
    EXPECT_NEAR(CardsY(960), 553, 0.01f);
    EXPECT_EQ(DealerCardsY(), 296);

    // The lines above have already had the switch read, so storing 0 changes nothing yet.
    Prefs().SetInt("bj25d", 0);
    EXPECT_TRUE(Enabled());

    // The reset forgets the switch but not the stored preference, so the next question reads the 0
    // and the table turns flat.
    ProcessState::ResetAll();
    EXPECT_EQ(SpotY(960), 800);
    EXPECT_EQ(CardsY(960), 575);
    EXPECT_EQ(DealerCardsY(), 262);
    EXPECT_EQ(Scale(0), 1);
    for (const float farOut : {40, 1880, 5000}) EXPECT_NEAR(CasinoUi::Lift(farOut), 534.2f, 0.05f);
}

TEST(CasinoTablesTest, TheFlatTableHasGoldRingedCupHolders) {
    const Sprite felt = CasinoUi::Felt();
    EXPECT_FALSE(IsFelt(OnStage(felt, {960, 100})));
    EXPECT_TRUE(IsFelt(OnStage(felt, {960, 120})));
    EXPECT_TRUE(IsWood(OnStage(felt, {1100, 974})));

    EXPECT_THAT(OnStage(felt, {960, 980}), IsColor(kWell));
    // The ring is 14 above and below the holder's centre at 980.
    for (const float y : {966, 994}) EXPECT_PRED1(IsGold, OnStage(felt, {960, y})) << y;
}

TEST(CasinoTablesTest, ThePerspectiveTableHasGoldRingedCupHolders) {
    const Sprite felt = Felt();
    EXPECT_LT(OnStage(felt, {960, 210}).b, 0.17f);
    EXPECT_TRUE(IsFelt(OnStage(felt, {960, 218})));
    EXPECT_TRUE(IsFelt(OnStage(felt, {960, 900})));
    EXPECT_TRUE(IsWood(OnStage(felt, {960, 925})));
    EXPECT_FALSE(IsWood(OnStage(felt, {960, 946})));

    for (const float degrees : {32, 52, 128, 148}) {
        const Vec2 onRim = ArcAt(1, degrees * kDegToRad);
        // Scaling the outward direction by the perspective at that height makes the same two
        // offsets, 17 and 28.5, hit well and ring at all four holders.
        const Vec2 outward = ProcTex::BjEdge(onRim, A, B).Outward * Persp(onRim.y);
        EXPECT_THAT(OnStage(felt, onRim + 17.f * outward), IsColor(kWell)) << degrees;
        EXPECT_PRED1(IsGold, OnStage(felt, onRim + 28.5f * outward)) << degrees;
    }
}

TEST(CasinoTablesTest, PicturesReplaceThePaintedFelts) {
    const TempAssets assets;
    assets.AddPicture("CasinoArt/bj_mesa", Bitmap(2, 2));
    assets.AddPicture("CasinoArt/vp_fundo", Bitmap(3, 3));
    EXPECT_EQ(Felt().texture->Width(), 2);
    EXPECT_EQ(CasinoUi::Felt().texture->Width(), 3);

    // Without perspective, the felt is painted at its usual width even though the picture is still
    // there.
    SetEnabled(false);
    EXPECT_EQ(CasinoUi::Felt().texture->Width(), 1024);
}

TEST(CasinoTablesTest, TheRailFadesAtBothEnds) {
    const TexturePtr rail = ProcTex::BlackjackRail(200, 34);
    for (const int x : {0, 199}) EXPECT_NEAR(PixelAt(rail, x, 10).a, 0.55f, 0.01f);
    EXPECT_EQ(PixelAt(rail, 100, 10).a, 1);
    EXPECT_PRED1(IsWood, PixelAt(rail, 100, 10));
    EXPECT_PRED1(IsGold, PixelAt(rail, 100, 21));
}

TEST(CasinoTablesTest, EachTrayColumnShowsTheFaceOfItsTopChip) {
    const TexturePtr rack = ProcTex::BlackjackChipRack(600, 152);
    EXPECT_EQ(PixelAt(rack, 0, 0), kClear);

    // How many chips each column of the painted tray holds; these must agree with the painter.
    constexpr int kChips[] = {9, 7, 10, 8, 6, 9};
    for (int column = 0; column < Count(kChips); ++column) {
        // Each chip raises the top face by 3.1. Column 0 has 9 chips, so its face is at 62 - 3.1 *
        // 8 = 37.2, which is pixel (80, 77.6) once doubled and counted from the bottom.
        const Vec2 face{40 + 44 * column, 62 - 3.1f * (kChips[column] - 1)};
        const Color inlay = Lerp(ProcTex::RackColors[column].Shaded(0.45f), kWhite, 0.17f);
        EXPECT_THAT(PixelAt(rack, 2 * face.x, 152 - 2 * face.y), IsColor(inlay, 0.01f)) << column;
    }
}

TEST(CasinoTablesTest, TheShoeIsPaintedOnceOverAHalfClearShadow) {
    const Sprite shoe = CachedSprite("shoe", [] { return ProcTex::BlackjackShoe(460, 240); });
    // This maker would give an empty texture, so getting the same sprite back shows that it never
    // ran.
    EXPECT_EQ(CachedSprite("shoe", [] { return TexturePtr(); }), shoe);
    EXPECT_EQ(PixelAt(shoe.texture, 0, 239), kClear);
    EXPECT_NEAR(PixelAt(shoe.texture, 250, 28).a, 0.5f, 0.005f);
    EXPECT_THAT(PixelAt(shoe.texture, 179, 165), IsColor({0.85f, 0.15f, 0.2f})) << "the cut card";
}

TEST(CasinoTablesTest, TheDealersArmRunsFromSleeveToHand) {
    const TexturePtr tiny = ProcTex::BlackjackDealerArm(0.25f);
    // The arm measures 146 by 44 at scale 1. A quarter of that is 36.5 by 11, and the half pixel
    // is cut off.
    EXPECT_EQ(std::pair(tiny->Width(), tiny->Height()), std::pair(36, 11));

    const TexturePtr arm = ProcTex::BlackjackDealerArm(1.5f);
    // Takes points at scale 1 with y going down, and turns them into pixels counted from the
    // bottom of the 66 rows.
    const auto at = [&](float x, float y) { return PixelAt(arm, 1.5f * x, 66 - 1.5f * y); };
    EXPECT_EQ(std::pair(arm->Width(), arm->Height()), std::pair(219, 66));
    EXPECT_THAT(at(26, 13), IsColor({0.985f, 0.988f, 1}));
    EXPECT_THAT(at(26, 32.5f), IsColor({0.62f, 0.67f, 0.82f}));
    EXPECT_THAT(at(66, 22), IsColor({0.07f, 0.07f, 0.09f}));
    EXPECT_THAT(at(103.3f, 22), IsColor({0.924f, 0.776f, 0.683f}, 0.02f)) << "the hand covers the cuff";
    EXPECT_EQ(at(140, 22), kClear);
}

}  // namespace
}  // namespace Devaze::Testing
