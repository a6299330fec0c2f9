/*
 * Maps between a node's coordinates and the screen, and narrows clips. The first two columns of a
 * placement are the local axes in pixels and the third is the pivot's place on the screen.
 */
#include "platform/widgets/Pose.h"

#include "platform/gfx/Screen.h"

namespace Devaze::Platform {
namespace {

float Determinant(const Placement& placement) {
    return placement[0].x * placement[1].y - placement[1].x * placement[0].y;
}

}  // namespace

Vec2 Pose::FromScreen(Vec2 point) const {
    if (IsCollapsed()) return {};
    const Vec2 moved = point - Vec2(placement[2]);
    // Inverts the two axes by their determinant. With axes (2, 0) and (0, 4) and the pivot at (10,
    // 10), the point (14, 18) gives (16, 16) / 8 = (2, 2).
    return Vec2(moved.x * placement[1].y - moved.y * placement[1].x,
                moved.y * placement[0].x - moved.x * placement[0].y) /
           Determinant(placement);
}

Rect Pose::Bounds(Rect local) const {
    // The box of a turned rectangle is as wide as both sides' shares in x together: 100 × 50
    // turned by 90 degrees gives 50 × 100.
    const Vec2 size = glm::abs(Vec2(placement[0]) * local.width) + glm::abs(Vec2(placement[1]) * local.height);
    const Vec2 corner = ToScreen(local.Center()) - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

bool Pose::IsCollapsed() const {
    const float area = std::abs(Determinant(placement));
    // One infinite or NaN term spoils the sum, so a single test covers them all.
    return area < 1e-12f || !std::isfinite(area + placement[2].x + placement[2].y + rect.x + rect.y);
}

Pose Pose::Shifted(Vec2 local) const {
    Pose shifted = *this;
    shifted.placement[2] = Vec3(ToScreen(local), 1);
    return shifted;
}

DrawList::Clip Painting::ClipTo(Rect local) const {
    DrawList::Clip narrowed = clip.value_or(DrawList::Clip{WholeScreen()});
    // `Bounds` takes absolute sizes and would turn a negative width into a real one, so a
    // rectangle without area is caught first.
    narrowed.rect = HasArea(local) ? Intersection(narrowed.rect, pose.Bounds(local)) : Rect();
    return narrowed;
}

Rect Intersection(Rect a, Rect b) {
    const Vec2 corner = glm::max(a.Min(), b.Min());
    const Vec2 size = glm::min(a.Max(), b.Max()) - corner;
    return {corner.x, corner.y, std::max(0.f, size.x), std::max(0.f, size.y)};
}

Rect WholeScreen() {
    return {0, 0, Screen::Width(), Screen::Height()};
}

}  // namespace Devaze::Platform
