#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include <glm/mat3x3.hpp>

#include "platform/gfx/TextLayout.h"
#include "platform/gfx/Texture.h"

namespace Devaze::Platform {

/// Maps a point (x, y, 1) of a flat thing to the screen as (x·w, y·w, w), in pixels from the bottom-left corner.
/// For a widget w is 1; for a plane in a 3D scene it is the depth.
using Placement = glm::mat3;

/// What one frame draws, in order, batched into as few GL calls as it can. It needs no GL, so tests can count the
/// work. Once it has grown to a frame's size, filling it again allocates nothing.
class DrawList {
public:
    struct Vertex {
        Vec3 position;  ///< as a `Placement` gives it
        Vec2 uv;        ///< over the whole texture, (0, 0) at its bottom left
    };

    /// What is drawn stays inside the rectangle, and inside the circle when there is one. In screen pixels.
    struct Clip {
        Rect rect;
        Vec2 circleCenter{};
        float circleRadius = 0;

        bool operator==(const Clip&) const = default;
    };

    void Clear(Color background = kBlack);
    /// Applies to what is added from now on; none for the whole screen.
    void SetClip(const std::optional<Clip>& clip);

    /// Tinted triangles, whichever way they face. Without a texture they are solid.
    void AddTriangles(const TexturePtr& texture, Color tint, std::span<const Vertex> vertices,
                      std::span<const uint16_t> indices);
    /// The part `uv` of a texture over the rectangle `area` of a flat thing.
    void AddQuad(const TexturePtr& texture, Color tint, const Placement& placement, Rect area, Rect uv = {0, 0, 1, 1});
    /// Text, rasterised at the scale it has on the screen. `color` serves where markup names none, and its alpha
    /// applies to all; as a `silhouette` (a shadow, an outline) it serves everywhere.
    void AddText(const TextLayout& layout, Color color, const Placement& placement, bool silhouette = false);

    int DrawCalls() const;
};

}  // namespace Devaze::Platform
