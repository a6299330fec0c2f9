/*
 * Checks the numbers behind the 3D table: where the fitted camera puts world points on the screen,
 * how the rail curve, seats and bets are placed, and how an amount is split into chips. The
 * expected values are worked out by hand and compared within small tolerances. Most checks use
 * plain static calls, while the narrow-screen one needs a UI driver because the fit depends on the
 * screen size.
 */
#include <gmock/gmock.h>

#include "platform/gfx/Screen.h"
#include "support/ui/UiDriver.h"
#include "table/view/ChipPile.h"
#include "table/view/Stadium.h"
#include "table/view/TableCamera.h"

namespace Devaze::Game {
namespace {

float FitDistance() {
    return glm::distance(TableCamera::FitCamera().Position, Vec3(0.1f, 0, 0));
}

TEST(TableGeometryTest, TheCameraPutsTheRailOnItsPixels) {
    EXPECT_NEAR(FitDistance(), 13, 0.001);

    const Camera camera = TableCamera::FitCamera();
    const std::pair<Vec3, Vec2> cases[]{
        {{0, 0, 0}, {960, 453.4}},
        {{3.22, 0, 0}, {960, 761.3}},
        {{-3.22, 0, 0}, {960, 220.2}},
        {{0, 0, 5.72}, {1531.2, 453.4}},
    };
    for (const auto& [world, fromTopLeft] : cases) {
        const Vec3 pixel = camera.ToScreen(world);
        EXPECT_NEAR(pixel.x, fromTopLeft.x, 0.06);
        // ToScreen counts y from the bottom, while the expected pixels count from the top of a
        // screen 1080 high.
        EXPECT_NEAR(1080 - pixel.y, fromTopLeft.y, 0.06);
    }
}

TEST(TableGeometryTest, ANarrowScreenBacksTheCameraAwayUpToALimit) {
    Testing::UiDriver ui;
    ui.SetScreen(1000, 1000);
    EXPECT_GT(FitDistance(), 15);
    ui.SetScreen(100, 1000);
    EXPECT_NEAR(FitDistance(), 60, 0.001);
}

TEST(TableGeometryTest, AScreenPointFindsTheTableOrFallsBack) {
    const Camera camera = TableCamera::FitCamera();
    const Vec3 point{-2.5f, 0.25f, 1}, fallback{9, 9, 9};
    EXPECT_LT(glm::distance(TableCamera::TableUnder(camera, camera.ToScreen(point), fallback), point), 0.001);
    EXPECT_EQ(TableCamera::TableUnder(camera, {960, 9000}, fallback), fallback);
}

TEST(TableGeometryTest, TheRailIsOneUnbrokenCurveThatWraps) {
    const auto rail = [](float distance) { return Stadium::CapsulePoint(distance, 2.5f, 3.22f).Position; };
    EXPECT_LT(glm::distance(rail(0), Vec3(0, 0, -5.72)), 0.001);
    // The lap is 4 × 2.5 + 2π × 3.22, about 30.2, so distances from -10 to 70 cover negative input
    // and more than two laps.
    for (int step = -100; step < 700; ++step) {
        ASSERT_NEAR(glm::distance(rail(step * 0.1f), rail(step * 0.1f + 0.1f)), 0.1, 0.001) << step;
    }
}

TEST(TableGeometryTest, HeadsUpSeatsFaceEachOtherWithTheirBetsOnTheFelt) {
    const Stadium::Point hero = Stadium::SeatPoint(0, 2), rival = Stadium::SeatPoint(1, 2);
    EXPECT_LT(glm::distance(rival.Position, Vec3(-3.22, 0, 0)), 0.001);
    EXPECT_LT(glm::distance(Stadium::BetPoint(rival, false), Vec3(-1.52, 0, 1.65)), 0.001);
    EXPECT_LT(glm::distance(Stadium::BetPoint(hero, true), Vec3(1.7, 0, 1.65)), 0.001);
}

TEST(TableGeometryTest, APileHasAtMostFiveColumnsOfEight) {
    using Columns = std::vector<ChipPile::Column>;
    EXPECT_EQ(ChipPile::ColumnsOf(137), (Columns{{3, 1}, {2, 1}, {1, 2}, {0, 2}}));
    EXPECT_EQ(ChipPile::ColumnsOf(2'000'000), (Columns{{9, 8}}));
    // 111,111 would need a sixth column for its last single chip, so that chip is left out.
    EXPECT_EQ(ChipPile::ColumnsOf(111'111), (Columns{{9, 1}, {7, 1}, {5, 1}, {3, 1}, {1, 2}}));
    EXPECT_EQ(ChipPile::ColumnsOf(-5), Columns{});
}

}  // namespace
}  // namespace Devaze::Game
