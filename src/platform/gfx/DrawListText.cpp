// Upright text at rest is rasterised at its very size and set on the pixel grid. Text that is turned, squeezed or
// changing its scale is stretched from one of a few sizes, so that an animation adds next to nothing to the atlas.

#include <algorithm>

#include "platform/gfx/DrawSource.h"
#include "platform/gfx/Layer.h"

namespace Devaze::Platform {
namespace {

constexpr float kSmallestEm = 2;  // pixels, as are the next ones
constexpr float kLargestEm = 512;
/// Up to here glyphs are set at fractions of a pixel to keep their spacing even.
constexpr float kSmallEm = 32;

bool IsUpright(const Placement& placement) {
    const float tolerance = placement[0].x * 1e-3f;
    return placement[0].x > 0 && placement[2].z > 0 && placement[0].z == 0 && placement[1].z == 0 &&
           std::abs(placement[0].y) < tolerance && std::abs(placement[1].x) < tolerance &&
           std::abs(placement[0].x - placement[1].y) < tolerance;
}

/// Halves go up, so that things a whole number of pixels apart stay that far apart.
float Snapped(float value, float steps = 1) {
    return std::floor(value * steps + 0.5f) / steps;
}

/// The next size up among 8, 12, 16, 24, 32, 48...
float StretchedEm(float pixels) {
    float em = 8;
    while (em * 1.5f < pixels && em < kLargestEm) em *= 2;
    return em >= pixels || em == kLargestEm ? em : em * 1.5f;
}

Color32 InkOf(const std::optional<Color32>& marked, Color32 plain) {
    if (!marked) return plain;
    return {marked->r, marked->g, marked->b, static_cast<uint8_t>(marked->a * plain.a / 255)};
}

}  // namespace

bool DrawList::IsScaling(const TextLayout& layout, float scale) const {
    TextLayout::Drawn& last = layout._drawn;
    if (last.frame != _frame) {
        last = {_frame, scale, last.frame + 1 == _frame && std::abs(scale - last.scale) > scale * 1e-5f};
        // Should the scale stop here, one more frame draws the text sharp.
        if (last.scaling) Layer::Invalidate();
    }
    return last.scaling;
}

void DrawList::AddText(const TextLayout& layout, Color color, const Placement& placement, bool silhouette) {
    const Color32 plain = Color32::From(color);
    if (plain.a == 0 || layout._glyphs.empty()) return;
    const Rect bounds = layout.InkBounds();
    if (IsHidden(placement, bounds)) return;

    const Vec2 scales = ScaleNear(placement, bounds.Center());
    const float scale = std::max(scales.x, scales.y);
    if (!(scales.x > 0 && scales.y > 0)) return;
    const bool atRest = IsUpright(placement) && !IsScaling(layout, scale);

    // The first glyph lands on a pixel, so a text that moves keeps its glyph images.
    const Vec2 anchor = layout._glyphs.front().origin;
    const Vec3 placedAnchor = Placed(placement, anchor.x, anchor.y);
    const Vec2 start{Snapped(placedAnchor.x / placedAnchor.z), Snapped(placedAnchor.y / placedAnchor.z)};

    for (const TextLayout::Glyph& glyph : layout._glyphs) {
        const Color32 ink = silhouette ? plain : InkOf(glyph.color, plain);
        const float em = glyph.size * scale;
        if (atRest && em >= kSmallestEm && em <= kLargestEm) {
            AddSharpGlyph(glyph, ink, start + (glyph.origin - anchor) * scale, em);
        } else {
            AddStretchedGlyph(glyph, ink, placement, StretchedEm(em));
        }
    }
}

void DrawList::AddSharpGlyph(const TextLayout::Glyph& glyph, Color32 ink, Vec2 pen, float em) {
    if (pen.y < _clip.rect.y - 2 * em || pen.y > _clip.rect.Max().y + em) return;
    const bool small = em <= kSmallEm;
    const float x = Snapped(pen.x, small ? 4 : 1);
    if (!std::isfinite(x)) return;

    const Atlas::Glyph* image = Atlas::Shared().Find(*glyph.face, {glyph.index, Snapped(em, small ? 4 : 2), Frac(x)});
    if (!image) return;
    const GlyphBox& box = image->box;
    const Vec2 low{std::floor(x) + box.left, Snapped(pen.y) + box.bottom};
    const Vec2 high = low + Vec2(box.width, box.height);
    const Source source = Source::InAtlas(image->slot);
    const Corner corners[] = {{{low.x, low.y, 1}, source.At(0, 0), ink},
                              {{high.x, low.y, 1}, source.At(1, 0), ink},
                              {{high.x, high.y, 1}, source.At(1, 1), ink},
                              {{low.x, high.y, 1}, source.At(0, 1), ink}};
    AddPolygon(source, corners);
}

void DrawList::AddStretchedGlyph(const TextLayout::Glyph& glyph, Color32 ink, const Placement& placement, float em) {
    const Atlas::Glyph* image = Atlas::Shared().Find(*glyph.face, {glyph.index, em});
    if (!image) return;

    // Half of the clear margin is left out, so that no sample reaches the slot next door.
    const GlyphBox& box = image->box;
    const Vec2 margin = 0.5f / Vec2(box.width, box.height);
    const float unit = glyph.size / em;
    const Rect area{glyph.origin.x + (box.left + 0.5f) * unit, glyph.origin.y + (box.bottom + 0.5f) * unit,
                    (box.width - 1) * unit, (box.height - 1) * unit};
    AddRectangle(Source::InAtlas(image->slot), ink, placement, area,
                 {margin.x, margin.y, 1 - 2 * margin.x, 1 - 2 * margin.y});
}

}  // namespace Devaze::Platform
