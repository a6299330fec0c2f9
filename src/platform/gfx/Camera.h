#pragma once

#include <glm/mat3x3.hpp>
#include <glm/mat4x3.hpp>

#include "platform/core/Math.h"

namespace Devaze::Platform {

/// The rotation Ry·Rx·Rz of three angles in degrees. The 3D frame is left-handed, with y up.
glm::mat3 RotationOf(Vec3 degrees);

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

/// A perspective camera over the whole screen. Screen and viewport points start at the bottom left.
struct Camera {
    Vec3 Position{};
    /// Degrees. At zero it looks along +z.
    Vec3 Angles{};
    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// Moves the whole picture up by this share of half the screen's height.
    float Lift = 0;

    Vec3 Forward() const { return RotationOf(Angles)[2]; }

    /// Takes a world point (x, y, z, 1) to (x·depth, y·depth, depth), in pixels.
    glm::mat4x3 ScreenMatrix() const;
    /// x and y in pixels, and the depth as z. A point behind the camera has a negative depth.
    Vec3 ToScreen(Vec3 world) const;
    /// Like `ToScreen`, with x and y as shares of the screen.
    Vec3 ToViewport(Vec3 world) const;
    Ray RayThrough(Vec2 screenPoint) const;
};

}  // namespace Devaze::Platform
