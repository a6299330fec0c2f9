/*
 * Finds a camera by backing away from a fixed target until a set of outermost points fits the free
 * part of the screen, and maps screen points back to the table.
 */
#include "table/view/TableCamera.h"

namespace Devaze::Game::TableCamera {
namespace {

constexpr Vec3 kTarget{0.1f, 0, 0};
constexpr float kNearest = 8, kFarthest = 60, kDistanceStep = 0.25f;

/// The outermost heads and chairs.
constexpr std::array<Vec3, 10> kFitPoints{{
    {0, 1, 6.82f},
    {0, 1, -6.82f},
    {-3.57f, 2.3f, 0},
    {-3.57f, 2.3f, 2.5f},
    {-3.57f, 2.3f, -2.5f},
    {-2.3f, 2, 5.32f},
    {-2.3f, 2, -5.32f},
    {4.37f, 0, 0},
    {3.72f, 0, 3.9f},
    {3.72f, 0, -3.9f},
}};

bool ShowsEverything(const Camera& camera) {
    return std::ranges::all_of(kFitPoints, [&](Vec3 point) {
        const Vec3 seen = camera.ToViewport(point);
        // A point behind the camera could still land within the limits, hence the test of z.
        return seen.z > 0 && seen.x >= 0.006f && seen.x <= 0.994f && seen.y >= 0.168f && seen.y <= 0.977f;
    });
}

}  // namespace

Camera FitCamera() {
    Camera camera{.Angles = kAngles, .FieldOfView = 45, .Lift = 0.145f};
    // Tries 209 distances from 8 to 60. If none fits, the loop ends with the camera at the
    // farthest.
    for (int step = 0; kNearest + step * kDistanceStep <= kFarthest; ++step) {
        camera.Position = kTarget - camera.Forward() * (kNearest + step * kDistanceStep);
        if (ShowsEverything(camera)) break;
    }
    return camera;
}

Vec3 TableUnder(const Camera& camera, Vec2 screenPoint, Vec3 fallback) {
    constexpr float kHeight = 0.25f;
    const auto [origin, direction] = camera.RayThrough(screenPoint);
    // A ray parallel to the plane has no crossing, and a negative distance below means that it
    // lies behind the camera; both give the fallback.
    if (std::abs(direction.y) < 1e-6f) return fallback;
    const float distance = (kHeight - origin.y) / direction.y;
    return distance > 0 ? origin + direction * distance : fallback;
}

}  // namespace Devaze::Game::TableCamera
