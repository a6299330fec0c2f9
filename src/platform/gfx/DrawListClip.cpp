// Rectangles clip the geometry here rather than in GL, so that a change of clip never ends a batch. The work is done
// before the division by w, which also cuts away whatever lies behind the camera.

#include <array>

#include "platform/gfx/DrawSource.h"

namespace Devaze::Platform {
namespace {

constexpr int kSides = 5;
constexpr float kNearestDepth = 1e-5f;

/// How far inside the left, right, bottom, top and near side a point is; negative outside.
std::array<float, kSides> Clearances(const Rect& clip, const Vec3& point) {
    return {point.x - clip.x * point.z, (clip.x + clip.width) * point.z - point.x, point.y - clip.y * point.z,
            (clip.y + clip.height) * point.z - point.y, point.z - kNearestDepth};
}

}  // namespace

uint8_t DrawList::SidesBeyond(const Vec3& point) const {
    const auto [left, right, bottom, top, near] = Clearances(_clip.rect, point);
    return !(left >= 0) | !(right >= 0) << 1 | !(bottom >= 0) << 2 | !(top >= 0) << 3 | !(near >= 0) << 4;
}

bool DrawList::IsHidden(const Placement& placement, Rect area) const {
    const Vec2 high = area.Max();
    return _clip.rect.width == 0 || _clip.rect.height == 0 ||
           (SidesBeyond(Placed(placement, area.x, area.y)) & SidesBeyond(Placed(placement, high.x, area.y)) &
            SidesBeyond(Placed(placement, high.x, high.y)) & SidesBeyond(Placed(placement, area.x, high.y))) != 0;
}

void DrawList::AddPolygon(const Source& source, std::span<const Corner> corners) {
    uint8_t beyondAny = 0;
    uint8_t beyondAll = 0xFF;
    for (const Corner& corner : corners) {
        const uint8_t beyond = SidesBeyond(corner.position);
        beyondAny |= beyond;
        beyondAll &= beyond;
    }
    if (beyondAll) return;

    static std::vector<Corner> cut;
    static std::vector<Corner> kept;
    for (int side = 0; beyondAny >> side; ++side) {
        if (!(beyondAny >> side & 1)) continue;
        kept.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % corners.size()];
            const float fromInside = Clearances(_clip.rect, from.position)[side];
            const float toInside = Clearances(_clip.rect, to.position)[side];
            if (!std::isfinite(fromInside)) return;

            if (fromInside >= 0) kept.push_back(from);
            if ((fromInside >= 0) == (toInside >= 0)) continue;
            const float share = fromInside / (fromInside - toInside);
            kept.push_back({Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share),
                            Color32::From(Lerp(from.color.ToColor(), to.color.ToColor(), share))});
        }
        cut.swap(kept);
        corners = cut;
    }
    if (corners.size() >= 3) AddFan(source, corners);
}

}  // namespace Devaze::Platform
