/*
 * Checks the transforms, the camera and the drawing order of the 3D scene. Placement tests compare
 * points worked out by hand within a thousandth. The order test fills a tree with drawables that
 * record their names, and the last test reads Layer's invalid flag to see which changes ask for a
 * new frame.
 */
#include "platform/gfx/Scene3D.h"

#include <gmock/gmock.h>

#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {
namespace {

using testing::ElementsAre;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 0.001f) << actual.x << ", " << actual.y << ", " << actual.z;
}

/// Writes its name down when it is drawn.
class Witness final : public Drawable3D {
public:
    Witness(std::vector<std::string>& drawn, int order, Vec3 at) : _drawn(drawn) {
        SetSortingOrder(order);
        SetPosition(at);
    }

    void Draw(DrawList&, const glm::mat4x3&) const override { _drawn.push_back(Name()); }

private:
    // Shared by the witnesses of one test, so the order across the whole tree ends up in one list.
    // It must outlive the drawing.
    std::vector<std::string>& _drawn;
};

TEST(Scene3DTest, AnglesTurnAboutZThenXThenY) {
    const glm::mat3 camera = RotationOf({56, -90, 0});
    ExpectNear(camera[0], {0, 0, 1});
    ExpectNear(camera[2], {-0.559f, -0.829f, 0});
    // The turn about Z takes x to y, the turn about X takes y to z, and the turn about Y takes z
    // back to x. Another order would end elsewhere.
    ExpectNear(RotationOf({90, 90, 90}) * Vec3(1, 0, 0), {1, 0, 0});
}

TEST(Scene3DTest, ARayGoesBackThroughThePointThatWasProjected) {
    const Camera camera{.Position = {7, 11, 1}, .Angles = {56, -90, 0}, .FieldOfView = 45, .Lift = 0.145f};
    const Vec3 point{-2, 0.25f, 3};

    const Ray ray = camera.RayThrough(camera.ToScreen(point));
    // Walking the distance along the ray reaches the point only if the direction has length 1 and
    // leads away from the camera.
    ExpectNear(ray.origin + ray.direction * glm::distance(ray.origin, point), point);
    // A point behind the camera is told apart by its negative z.
    EXPECT_LT(camera.ToScreen(camera.Position - camera.Forward()).z, 0);
}

TEST(Scene3DTest, AChildIsScaledThenTurnedThenMovedByItsParent) {
    Object3D parent;
    parent.SetPosition({1, 2, 3});
    parent.SetRotation({0, 90, 0});
    parent.SetScale({2, 1, 1});
    Object3D& child = parent.Add("Child");
    child.SetPosition({1, 0, 0});
    // 1, 0, 0 is scaled to 2, 0, 0, turned to 0, 0, -2 and moved by 1, 2, 3 to 1, 2, 1.
    ExpectNear(child.WorldPosition(), {1, 2, 1});

    child.SetWorldPosition({5, 5, 5});
    ExpectNear(child.WorldPosition(), {5, 5, 5});

    const Vec3 before = child.Position();
    // A parent scaled to zero has no inverse, so no local position can reach the requested one and
    // the old one stays.
    parent.SetScale(0);
    child.SetWorldPosition({9, 9, 9});
    EXPECT_EQ(child.Position(), before);
}

TEST(Scene3DTest, DrawsByOrderThenFarToNearThenByAge) {
    Scene3D scene(0, kBlack);
    std::vector<std::string> drawn;
    Object3D& early = scene.Root().Add("Group");
    scene.Root().Add<Witness>("top", drawn, 1, Vec3(0, 0, 9));
    scene.Root().Add<Witness>("older", drawn, 0, Vec3(3, 0, 2));
    // Same depth and order as "older", but inside a group made earlier. Walking the tree would
    // draw it first, so age has to count from when the drawable itself was made.
    early.Add<Witness>("younger", drawn, 0, Vec3(0, 0, 2));
    scene.Root().Add<Witness>("far", drawn, 0, Vec3(0, 0, 5));

    Object3D& hidden = scene.Root().Add("Hidden");
    hidden.Hide();
    hidden.Add<Witness>("under a hidden object", drawn, 0, Vec3(0, 0, 1));
    scene.Root().Add<Witness>("without width", drawn, 0, Vec3(0, 0, 1)).SetScale({0, 1, 1});

    DrawList list;
    scene.Draw(list);
    EXPECT_THAT(drawn, ElementsAre("far", "older", "younger", "top"));
}

TEST(Scene3DTest, OnlyAVisibleChangeAsksForAFrame) {
    Scene3D scene(0, kBlack);
    auto& text = scene.Root().Add<TextMesh>("Text");
    text.SetText("A");
    Layer::TakeInvalid();

    text.SetText("A");
    // The position is already zero, so setting it again changes nothing.
    text.SetPosition({});
    EXPECT_FALSE(Layer::TakeInvalid());
    text.SetAlpha(0.5f);
    EXPECT_TRUE(Layer::TakeInvalid());
    scene.Root().Hide();
    EXPECT_TRUE(Layer::TakeInvalid());
    // The text does change, but under a hidden root nothing of it can be seen.
    text.SetText("B");
    EXPECT_FALSE(Layer::TakeInvalid());
}

}  // namespace
}  // namespace Devaze::Platform
