#pragma once

#include "platform/gfx/Atlas.h"
#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {

struct DrawList::Source {
    static Source InAtlas(const Atlas::Slot& slot) {
        constexpr float kTexel = 1.f / Atlas::kPageSize;
        return {.origin = {slot.x * kTexel, slot.y * kTexel, slot.page},
                .span = {slot.width * kTexel, slot.height * kTexel}};
    }
    static Source Own(const TexturePtr& texture, bool minified) { return {Reads::OwnTexture, &texture, minified}; }

    Vec3 At(float u, float v) const { return {origin.x + u * span.x, origin.y + v * span.y, origin.z}; }

    Reads reads = Reads::Atlas;
    const TexturePtr* texture = nullptr;
    bool minified = false;
    Vec3 origin{};
    Vec2 span{1, 1};
};

/// Where a point of a flat thing lands, as a `Placement` gives it.
inline Vec3 Placed(const Placement& placement, float x, float y) {
    return placement[0] * x + placement[1] * y + placement[2];
}

/// How many pixels a unit along x, and one along y, covers near a point. Zero behind the camera.
inline Vec2 ScaleNear(const Placement& placement, Vec2 point) {
    const Vec3 at = Placed(placement, point.x, point.y);
    if (!(at.z > 0)) return {};
    const Vec2 onScreen = Vec2(at) / at.z;
    const auto along = [&](Vec3 axis) { return glm::length(Vec2(axis) - onScreen * axis.z) / at.z; };
    return {along(placement[0]), along(placement[1])};
}

}  // namespace Devaze::Platform
