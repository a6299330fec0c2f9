#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/mat3x3.hpp>

#include "platform/gfx/TextLayout.h"
#include "platform/gfx/Texture.h"

namespace Devaze::Platform {

/// Maps a point (x, y, 1) of a flat thing to the screen as (x·w, y·w, w), in pixels from the bottom-left corner.
/// For a widget w is 1; for a plane in a 3D scene it is the depth.
using Placement = glm::mat3;

/// What a draw call takes its colours from, besides its vertices.
enum class Reads { Atlas, OwnTexture, Nothing };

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

    DrawList() { Clear(); }

    /// Starts a frame for the screen's present size.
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

    int DrawCalls() const { return static_cast<int>(_batches.size()); }

private:
    friend class Renderer;

    /// A vertex as GL takes it. In the atlas, `uv.z` is the page.
    struct Corner {
        Vec3 position;
        Vec3 uv;
        Color32 color;
    };

    /// What one draw call has in common.
    struct Material {
        Reads reads = Reads::Atlas;
        const Texture* texture = nullptr;
        bool minified = false;
        Vec3 circle{};  ///< centre and radius

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        TexturePtr texture;
        uint32_t firstIndex = 0;
    };

    /// Where the texels of what is being added come from.
    struct Source;

    Source SolidSource();
    /// From the atlas when it `mayShare` it and fits there.
    Source SourceFor(const TexturePtr& texture, Vec2 uvPerPixel, bool mayShare);
    void Use(const Source& source);

    void AddMesh(const Source& source, Color32 color, std::span<const Vertex> vertices,
                 std::span<const uint16_t> indices, bool needsClipping);
    void AddRectangle(const Source& source, Color32 color, const Placement& placement, Rect area, Rect uv);
    /// With edges that fade over one pixel, which keeps them from looking jagged. `pixels` is its size on the screen.
    void AddFeathered(const Source& source, Color32 color, const Placement& placement, Rect area, Rect uv, Vec2 pixels);
    /// Adds what the clip leaves of a convex polygon.
    void AddPolygon(const Source& source, std::span<const Corner> corners);
    void AddFan(const Source& source, std::span<const Corner> corners);
    /// A bit for each side of the clip that a point lies beyond.
    uint8_t SidesBeyond(const Vec3& point) const;
    bool IsHidden(const Placement& placement, Rect area) const;

    bool IsScaling(const TextLayout& layout, float scale) const;
    void AddSharpGlyph(const TextLayout::Glyph& glyph, Color32 ink, Vec2 pen, float em);
    void AddStretchedGlyph(const TextLayout::Glyph& glyph, Color32 ink, const Placement& placement, float em);

    std::vector<Corner> _corners;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<TexturePtr> _atlasPictures;  // kept alive until they are painted into the atlas
    Color _background = kBlack;
    Clip _clip;
    uint64_t _frame = 0;
};

}  // namespace Devaze::Platform
