/*
 * Projects world points onto the screen and turns screen points back into rays. ScreenMatrix joins
 * the camera's rotation and position with Projection, and ToScreen divides its result by the
 * depth. RayThrough goes the other way through the inverse of the same Projection, so the two
 * directions stay in step.
 */
#include "platform/gfx/Camera.h"

#include <glm/matrix.hpp>

#include "platform/gfx/Screen.h"

namespace Devaze::Platform {
namespace {

/// From the camera's own axes to pixels times depth.
glm::mat3 Projection(const Camera& camera) {
    const float halfHeight = Screen::Height() / 2.f;
    // Half the height spans half the angle: 1080 pixels at 90 degrees give 540 / tan 45° = 540.
    const float focalLength = halfHeight / std::tan(camera.FieldOfView * kDegToRad / 2);
    return {{focalLength, 0, 0}, {0, focalLength, 0}, {Screen::Width() / 2.f, halfHeight * (1 + camera.Lift), 1}};
}

}  // namespace

glm::mat3 RotationOf(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    const Vec3 sin{std::sin(radians.x), std::sin(radians.y), std::sin(radians.z)};
    const Vec3 cos{std::cos(radians.x), std::cos(radians.y), std::cos(radians.z)};
    const glm::mat3 aboutX{{1, 0, 0}, {0, cos.x, sin.x}, {0, -sin.x, cos.x}};
    const glm::mat3 aboutY{{cos.y, 0, -sin.y}, {0, 1, 0}, {sin.y, 0, cos.y}};
    const glm::mat3 aboutZ{{cos.z, sin.z, 0}, {-sin.z, cos.z, 0}, {0, 0, 1}};
    // The rightmost factor acts first, so a vector turns about z, then x, then y.
    return aboutY * aboutX * aboutZ;
}

glm::mat4x3 Camera::ScreenMatrix() const {
    // The transpose of a rotation is its inverse, so this takes world axes to the camera's.
    const glm::mat3 linear = Projection(*this) * glm::transpose(RotationOf(Angles));
    return {linear[0], linear[1], linear[2], -(linear * Position)};
}

Vec3 Camera::ToScreen(Vec3 world) const {
    const Vec3 scaled = ScreenMatrix() * glm::vec4(world, 1);
    // A point level with the camera has no place on the screen, and dividing would give
    // infinities.
    if (scaled.z == 0) return {};
    return {scaled.x / scaled.z, scaled.y / scaled.z, scaled.z};
}

Vec3 Camera::ToViewport(Vec3 world) const {
    return ToScreen(world) / Vec3(Screen::Width(), Screen::Height(), 1);
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
    return {Position, glm::normalize(RotationOf(Angles) * (glm::inverse(Projection(*this)) * Vec3(screenPoint, 1)))};
}

}  // namespace Devaze::Platform
