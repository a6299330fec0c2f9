/*
 * Draws a tree of 3D objects as a layer, without a depth buffer. Collect walks the tree, passing
 * each object's screen matrix down to its children, and gathers what can be seen. Draw then sorts
 * that list and draws it from back to front.
 */
#include "platform/gfx/Scene3D.h"

#include <algorithm>
#include <tuple>

#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {
namespace {

/// Depths are compared in steps, so that rounding errors do not order things that lie in one plane.
constexpr float kDepthStepsPerUnit = 2000;

}  // namespace

void Scene3D::SetMainCamera(const Camera& camera) {
    _camera = camera;
    Invalidate();
}

void Scene3D::Draw(DrawList& list) {
    // Returning before Clear keeps a hidden scene from setting the list's background.
    if (!_root.IsActive()) return;

    _visible.clear();
    _visible.reserve(_root.DescendantCount());
    Collect(_root, _camera.ScreenMatrix());
    std::ranges::sort(_visible, {}, [](const Visible& each) {
        // Sorting order decides first, then the greater depth, then the serial, which keeps ties
        // stable between frames.
        return std::tuple(each.object->SortingOrder(), -each.depthStep, each.object->Serial());
    });

    list.Clear(_background);
    for (const Visible& each : _visible) each.object->Draw(list, each.toScreen);
}

void Scene3D::Collect(const Object3D& object, const glm::mat4x3& parentToScreen) {
    const Vec3 scale = object.Scale();
    if (!object.IsActive() || scale.x == 0 || scale.y == 0 || scale.z == 0) return;

    const glm::mat4x3 toScreen = parentToScreen * object.LocalMatrix();
    // A fully clear object is left out, but its children are still visited.
    if (const Drawable3D* drawable = object.AsDrawable(); drawable && drawable->GetColor().a > 0) {
        // The depth is that of the object's origin. Depths 1.0 and 1.0001 both give step 2000, and
        // negative ones become 0.
        _visible.push_back({drawable, toScreen, std::max(RoundToInt(toScreen[3].z * kDepthStepsPerUnit), 0)});
    }
    for (const auto& child : object.Children()) Collect(*child, toScreen);
}

}  // namespace Devaze::Platform
