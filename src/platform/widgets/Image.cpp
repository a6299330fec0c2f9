/*
 * Draws a tinted sprite in one of three ways: as a sector when partly filled, as nine slices when
 * it has a border, or else as a single quad. Paint works out the tint and area and picks the way.
 * The setters go through Change, and IsOpaque tells whether the image hides all that lies behind
 * its rect.
 */
#include "platform/widgets/Image.h"

#include <array>

#include "platform/widgets/Pose.h"

namespace Devaze::Platform {
namespace {

/// The four lines that cut one axis of a sliced image, on the node and in the texture.
struct Cuts {
    std::array<float, 4> place;
    std::array<float, 4> uv;
};

Cuts CutAxis(float start, float length, float before, float after, int pixels, float pixelsPerUnit) {
    // Borders shrink when both do not fit. With a length of 30, borders of 20 and 20 and a density
    // of 100, the scale is min(1, 0.75), so the cuts fall at 0, 15, 15 and 30.
    const float unitsPerPixel = std::min(100 / pixelsPerUnit, length / (before + after));
    return {{start, start + before * unitsPerPixel, start + length - after * unitsPerPixel, start + length},
            {0, before / pixels, 1 - after / pixels, 1}};
}

constexpr auto kSliceIndices = [] {
    std::array<uint16_t, 9 * 6> indices{};
    auto next = indices.begin();
    // The vertices form a 4 by 4 grid, numbered by rows. 3 and 7 are skipped because they end a
    // row and begin no cell. Cell 0 becomes the triangles 0, 1, 5 and 0, 5, 4.
    for (const int corner : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        for (const int step : {0, 1, 5, 0, 5, 4}) *next++ = corner + step;
    }
    return indices;
}();

void PaintSliced(const Painting& painting, const Sprite& sprite, Color tint, Rect area) {
    const auto& [texture, border, density] = sprite;
    const Cuts across = CutAxis(area.x, area.width, border.left, border.right, texture->Width(), density);
    const Cuts up = CutAxis(area.y, area.height, border.bottom, border.top, texture->Height(), density);

    std::array<DrawList::Vertex, 16> vertices;
    for (size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {Vec3(painting.pose.ToScreen({across.place[i % 4], up.place[i / 4]}), 1),
                       {across.uv[i % 4], up.uv[i / 4]}};
    }
    painting.list.AddTriangles(texture, tint, vertices, kSliceIndices);
}

/// Where a ray from the middle of the unit square leaves it, `turn` of a full turn from the top.
Vec2 RimAt(float turn) {
    const Vec2 ray{std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    // Dividing by the longer side puts the point on the edge: at 0.125 both parts are equal, which
    // gives the corner (1, 1).
    return Anchor::Center + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
}

void PaintSector(const Painting& painting, const TexturePtr& texture, Color tint, Rect area, float turn) {
    constexpr std::array<uint16_t, 15> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    std::array<DrawList::Vertex, 7> vertices;
    size_t count = 0;
    const auto add = [&](Vec2 uv) {
        vertices[count++] = {Vec3(painting.pose.ToScreen(area.Min() + area.Size() * uv), 1), uv};
    };

    add(Anchor::Center);
    add(Anchor::Top);
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
        // Corners passed on the way become vertices. A turn of 0.3 passes only 0.125, giving
        // centre, top, one corner and the end: 4 vertices, 2 triangles. A negative turn mirrors
        // this. The comparison is strict because a turn that ends on a corner adds it below.
        if (corner < std::abs(turn)) add(RimAt(std::copysign(corner, turn)));
    }
    add(RimAt(turn));
    painting.list.AddTriangles(texture, tint, std::span(vertices).first(count), std::span(kFan).first((count - 2) * 3));
}

}  // namespace

Image& Image::SetSprite(Sprite sprite) {
    if (Change(_sprite, std::move(sprite))) _spriteIsOpaque.reset();
    return *this;
}

Image& Image::SetColor(Color color) {
    Change(_color, color);
    return *this;
}

Image& Image::SetKeepAspect(bool keep) {
    Change(_keepAspect, keep);
    return *this;
}

Image& Image::SetRadialFill(float amount, bool clockwise) {
    Change(_fill, Clamp01(amount));
    Change(_clockwise, clockwise);
    return *this;
}

Image& Image::SetVisible(bool visible) {
    Change(_visible, visible);
    return *this;
}

Rect Image::DrawnArea(Rect rect) const {
    if (!_keepAspect || !_sprite) return rect;
    const Vec2 picture(_sprite.texture->Width(), _sprite.texture->Height());
    // The smaller ratio makes the whole picture fit: 200 by 100 in a 100 by 100 rect becomes 100
    // by 50. The pivot then shares out the 50 units left over.
    const Vec2 size = picture * std::min(rect.width / picture.x, rect.height / picture.y);
    const Vec2 corner = rect.Min() + (rect.Size() - size) * Pivot();
    return {corner.x, corner.y, size.x, size.y};
}

void Image::Paint(const Painting& painting) const {
    const Color tint = painting.Faded(_color * _stateTint);
    const Rect area = DrawnArea(painting.pose.rect);
    if (!_visible || _fill == 0 || IsInvisible(tint.a) || !HasArea(area)) return;

    // A partial fill comes before slicing, so a bordered sprite is stretched whole while it fills.
    if (_fill < 1) {
        PaintSector(painting, _sprite.texture, tint, area, _clockwise ? _fill : -_fill);
    } else if (_sprite && _sprite.border != Insets()) {
        PaintSliced(painting, _sprite, tint, area);
    } else {
        painting.list.AddQuad(_sprite.texture, tint, painting.pose.placement, area);
    }
}

bool Image::IsOpaque() const {
    // Keeping the aspect may leave strips of the rect bare, so it rules out opacity without a look
    // at the sizes.
    if (!_visible || !(_color.a * _stateTint.a >= 1) || _fill < 1 || _keepAspect) return false;
    if (!_spriteIsOpaque) {
        // Scanning the pixels is slow, so the result is kept until SetSprite brings a different
        // sprite. No sprite counts as opaque.
        _spriteIsOpaque = !_sprite || std::ranges::all_of(_sprite.texture->Pixels().Pixels(),
                                                          [](Color32 pixel) { return pixel.a == 255; });
    }
    return *_spriteIsOpaque;
}

}  // namespace Devaze::Platform
