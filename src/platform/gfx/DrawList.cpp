/*
 * Gathers a frame's shapes into shared corner and index arrays, split into batches wherever the
 * material changes. Clear starts the frame and SetClip applies to what is added after it.
 * AddTriangles and AddQuad skip what cannot be seen, then choose what to read from: a reduction in
 * the atlas, the texture itself, a white pixel or nothing. The helpers below them append the
 * corners, and Use must run before the indices of a shape, because a new batch records where its
 * indices begin.
 */
#include "platform/gfx/DrawList.h"

#include <algorithm>
#include <array>

#include "platform/gfx/DrawSource.h"
#include "platform/gfx/Screen.h"

namespace Devaze::Platform {
namespace {

/// Up to this many texels to a pixel, a bilinear sample misses too little to be seen.
constexpr float kMostTexelsPerPixel = 1.6f;
/// Where depth varies more than this within a mesh, no single reduction of its picture suits all of it.
constexpr float kMostDepthRatio = 1.5f;
constexpr size_t kIndicesPerSlice = 6;
/// A quad that covers this share of the screen is worth a draw call of its own: a software rasteriser fills it twice
/// as fast from its own texture as from the atlas, and ten times as fast from none.
constexpr float kLargeShare = 0.125f;

// Shared by all lists, so no two calls of Clear get the same frame number.
uint64_t framesBegun = 0;

// Made once and kept, because the atlas knows a picture by its address. Plain shapes read this
// pixel and can so share a batch with pictures in the atlas.
const TexturePtr& Solid() {
    static const TexturePtr white = Texture::Make(Bitmap(1, 1, {255, 255, 255, 255}));
    return white;
}

/// A side of a picture, halved until it is no denser than a pixel can show.
int Reduced(int texels, float density) {
    // 100 texels at a density of 5 become 50 at 2.5 and then 25 at 1.25, where it stops. Rounding
    // up keeps the side at 1 or more.
    for (; texels > 1 && density > kMostTexelsPerPixel; density /= 2) texels = (texels + 1) / 2;
    return texels;
}

// Coordinates outside the picture would read its neighbours in the atlas, so such shapes need the
// texture itself. The tolerance forgives rounding: 1.00005 still counts as inside.
bool IsInsideTexture(Vec2 uv) {
    constexpr float kRounding = 1e-4f;
    return uv.x >= -kRounding && uv.y >= -kRounding && uv.x <= 1 + kRounding && uv.y <= 1 + kRounding;
}

// True when x moves a point up or down, y moves it sideways, or either changes the depth.
// Otherwise the edges stay parallel to the screen's.
bool IsTurned(const Placement& placement) {
    return placement[0].y != 0 || placement[1].x != 0 || placement[0].z != 0 || placement[1].z != 0;
}

// Depths of 2 and 3 pass, 2 and 3.1 do not. A shape that reaches the camera's plane or lies behind
// it fails too.
bool HasEvenDepth(float nearest, float farthest) {
    return nearest > 0 && farthest <= nearest * kMostDepthRatio;
}

/// How much u and v change from pixel to pixel, averaged over the area of a sample of the triangles.
Vec2 UvPerPixel(std::span<const DrawList::Vertex> vertices, std::span<const uint16_t> indices) {
    constexpr size_t kSampled = 16;
    Vec2 change{};
    float area = 0;
    // Takes 16 or more triangles spread over the mesh, or all of a smaller one. 200 triangles give
    // 12 | 1 = 13, so every 13th is read. The odd step visits both halves of quads made of two
    // triangles, and is at least 1.
    const size_t stride = 3 * (indices.size() / 3 / kSampled | 1);
    for (size_t i = 0; i + 2 < indices.size(); i += stride) {
        const auto &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const auto onScreen = [](const DrawList::Vertex& vertex) { return Vec2(vertex.position) / vertex.position.z; };
        const Vec2 toB = onScreen(b) - onScreen(a);
        const Vec2 toC = onScreen(c) - onScreen(a);
        // Twice the triangle's area, the same factor that the lengths below carry, so the division
        // at the end gives an average weighted by area. Where u runs from 0 to 1 over 10 pixels of
        // a right triangle with legs of 10, 10 / 100 gives 0.1 per pixel.
        area += std::abs(toB.x * toC.y - toB.y * toC.x);
        change.x += glm::length(toC * (b.uv.x - a.uv.x) - toB * (c.uv.x - a.uv.x));
        change.y += glm::length(toC * (b.uv.y - a.uv.y) - toB * (c.uv.y - a.uv.y));
    }
    return area > 0 ? change / area : Vec2{};
}

Vec2 SizeOf(const Texture& texture) {
    return {texture.Width(), texture.Height()};
}

}  // namespace

void DrawList::Clear(Color background) {
    _corners.clear();
    _indices.clear();
    _batches.clear();
    _atlasPictures.clear();
    _background = background;
    _frame = ++framesBegun;
    SetClip(std::nullopt);
    // Comes after the corners are dropped, because it may void the atlas slots they refer to.
    Atlas::Shared().BeginFrame();
}

void DrawList::SetClip(const std::optional<Clip>& clip) {
    const Vec2 screen(Screen::Width(), Screen::Height());
    _clip = clip.value_or(Clip{{0, 0, screen.x, screen.y}});
    const Vec2 low{Clamp(_clip.rect.x, 0, screen.x), Clamp(_clip.rect.y, 0, screen.y)};
    // The upper corner is held at or above the lower one, so a clip off the screen becomes empty
    // rather than negative. On a screen 800 wide, one from 900 to 950 gets 800 to 800.
    const Vec2 high{Clamp(_clip.rect.Max().x, low.x, screen.x), Clamp(_clip.rect.Max().y, low.y, screen.y)};
    _clip.rect = {low.x, low.y, high.x - low.x, high.y - low.y};
}

void DrawList::AddTriangles(const TexturePtr& texture, Color tint, std::span<const Vertex> vertices,
                            std::span<const uint16_t> indices) {
    const Color32 color = Color32::From(tint);
    if (color.a == 0) return;

    bool staysInside = true;
    float nearest = INFINITY;
    float farthest = 0;
    uint8_t beyondAny = 0;
    // Each bit stands for a side. One that survives in `beyondAll` means every vertex is past that
    // same side, so nothing can show; one in `beyondAny` merely calls for clipping. Without
    // vertices it stays 0xFF and the call returns.
    uint8_t beyondAll = 0xFF;
    for (const Vertex& vertex : vertices) {
        staysInside &= IsInsideTexture(vertex.uv);
        nearest = std::min(nearest, vertex.position.z);
        farthest = std::max(farthest, vertex.position.z);
        const uint8_t beyond = SidesBeyond(vertex.position);
        beyondAny |= beyond;
        beyondAll &= beyond;
    }
    if (beyondAll) return;

    // Drops an unfinished triangle at the end, so 8 indices count as 6. AddMesh reads them in
    // threes.
    indices = indices.first(indices.size() / 3 * 3);
    if (!texture) return AddMesh(SolidSource(), color, vertices, indices, beyondAny);
    if (!HasEvenDepth(nearest, farthest))
        return AddMesh(Source::Own(texture, true), color, vertices, indices, beyondAny);

    // The slices of a flat picture are stretched each in its own way, so each gets the reduction that suits it.
    const bool isFlat = nearest == farthest;
    // Six indices are the two triangles of one slice. The step is zero only without indices, and
    // then the loop does not run.
    const size_t step = isFlat ? kIndicesPerSlice : indices.size();
    for (size_t first = 0; first < indices.size(); first += step) {
        const auto part = indices.subspan(first, std::min(step, indices.size() - first));
        AddMesh(SourceFor(texture, UvPerPixel(vertices, part), staysInside), color, vertices, part, beyondAny);
    }
}

void DrawList::AddMesh(const Source& source, Color32 color, std::span<const Vertex> vertices,
                       std::span<const uint16_t> indices, bool needsClipping) {
    const auto cornerOf = [&](uint16_t index) {
        const auto& [position, uv] = vertices[index];
        return Corner{position, source.At(uv.x, uv.y), color};
    };
    if (needsClipping) {
        for (size_t i = 0; i < indices.size(); i += 3) {
            AddPolygon(source, std::array{cornerOf(indices[i]), cornerOf(indices[i + 1]), cornerOf(indices[i + 2])});
        }
    } else if (!indices.empty()) {
        Use(source);
        // Copies just the range of vertices in use and shifts the indices to match. With indices 4
        // to 7 and 100 corners present, index 6 becomes 102.
        const auto [lowest, highest] = std::ranges::minmax(indices);
        const auto first = static_cast<uint32_t>(_corners.size());
        for (const uint16_t index : indices) _indices.push_back(first + (index - lowest));
        // The counter is an int because a 16-bit one would wrap at 65535 and never pass `highest`.
        for (int index = lowest; index <= highest; ++index) _corners.push_back(cornerOf(index));
    }
}

void DrawList::AddQuad(const TexturePtr& texture, Color tint, const Placement& placement, Rect area, Rect uv) {
    const Color32 color = Color32::From(tint);
    if (color.a == 0 || area.width == 0 || area.height == 0 || IsHidden(placement, area)) return;

    const float depth = Placed(placement, area.Center().x, area.Center().y).z;
    // Half the change of depth across the area, so the corners lie within this distance of the
    // centre's depth. With 4 at the centre and a reach of 1, 3 to 5 is too uneven for a single
    // reduction.
    const float reach = (std::abs(placement[0].z * area.width) + std::abs(placement[1].z * area.height)) / 2;
    if (!HasEvenDepth(depth - reach, depth + reach)) {
        return AddRectangle(texture ? Source::Own(texture, true) : SolidSource(), color, placement, area, uv);
    }

    const Vec2 pixels = ScaleNear(placement, area.Center()) * glm::abs(area.Size());
    // Written as a negation so that NaN returns too. The divisions by `pixels` further down rely
    // on this.
    if (!(pixels.x > 0 && pixels.y > 0)) return;
    // On a screen of 800 by 600, large means more than 60,000 pixels.
    const bool isLarge = pixels.x * pixels.y > kLargeShare * Screen::Width() * Screen::Height();
    const bool mayShare = !isLarge && IsInsideTexture(uv.Min()) && IsInsideTexture(uv.Max());
    const Source source = texture   ? SourceFor(texture, glm::abs(uv.Size()) / pixels, mayShare)
                          : isLarge ? Source{.reads = Reads::Nothing}
                                    : SolidSource();
    if (IsTurned(placement)) return AddFeathered(source, color, placement, area, uv, pixels);
    AddRectangle(source, color, placement, area, uv);
}

DrawList::Source DrawList::SolidSource() {
    // Pins all coordinates to the middle of the white pixel, so the uv a caller passes has no
    // effect. The middle is taken before the span is cleared.
    Source source = SourceFor(Solid(), {}, true);
    source.origin = source.At(0.5f, 0.5f);
    source.span = {};
    return source;
}

DrawList::Source DrawList::SourceFor(const TexturePtr& texture, Vec2 uvPerPixel, bool mayShare) {
    // A texture without pixels is drawn as a plain shape. The white texture has a pixel, so this
    // does not call itself again.
    if (texture->Pixels().Pixels().empty()) return SolidSource();

    // Texels per pixel: 0.01 of a texture 256 wide is 2.56, which halves the width to 128.
    const Vec2 density = uvPerPixel * SizeOf(*texture);
    const glm::ivec2 size{Reduced(texture->Width(), density.x), Reduced(texture->Height(), density.y)};
    const auto slot = mayShare ? Atlas::Shared().Find(texture, size) : std::nullopt;
    if (!slot) return Source::Own(texture, std::max(density.x, density.y) > kMostTexelsPerPixel);

    // The atlas holds pictures weakly, so the list keeps them alive until the next Clear, for
    // whoever paints the entries. Only repeats in a row are skipped.
    if (_atlasPictures.empty() || _atlasPictures.back() != texture) _atlasPictures.push_back(texture);
    return Source::InAtlas(*slot);
}

void DrawList::Use(const Source& source) {
    // Without a circle its centre is zeroed too, so that clips which differ only in an unused
    // centre do not split a batch.
    const Material material{source.reads, source.texture ? source.texture->get() : nullptr, source.minified,
                            _clip.circleRadius > 0 ? Vec3(_clip.circleCenter, _clip.circleRadius) : Vec3{}};
    if (!_batches.empty() && _batches.back().material == material) return;
    _batches.push_back({material, source.texture ? *source.texture : nullptr, static_cast<uint32_t>(_indices.size())});
}

void DrawList::AddRectangle(const Source& source, Color32 color, const Placement& placement, Rect area, Rect uv) {
    const Vec2 high = area.Max();
    const Vec2 uvHigh = uv.Max();
    const Corner corners[] = {{Placed(placement, area.x, area.y), source.At(uv.x, uv.y), color},
                              {Placed(placement, high.x, area.y), source.At(uvHigh.x, uv.y), color},
                              {Placed(placement, high.x, high.y), source.At(uvHigh.x, uvHigh.y), color},
                              {Placed(placement, area.x, high.y), source.At(uv.x, uvHigh.y), color}};
    AddPolygon(source, corners);
}

void DrawList::AddFeathered(const Source& source, Color32 color, const Placement& placement, Rect area, Rect uv,
                            Vec2 pixels) {
    // Something thinner than a pixel is drawn a pixel wide, and fainter.
    color.a = RoundToInt(color.a * std::min(pixels.x, 1.f) * std::min(pixels.y, 1.f));
    // Shares of the area: at 10 pixels both are 0.05, so the edge fades from half a pixel inside
    // to half a pixel outside. At 0.5 pixels the inset of 0.5 folds the inner sides onto the
    // middle line, and the outset of 1.5 puts the outer ones a pixel away from it.
    const Vec2 inset = 0.5f / glm::max(pixels, 1.f);
    const Vec2 outset = 1.f / pixels - inset;

    const auto cornerAt = [&](Vec2 place, Vec2 texel, uint8_t alpha) {
        const Vec2 point = area.Min() + place * area.Size();
        texel = uv.Min() + texel * uv.Size();
        return Corner{
            Placed(placement, point.x, point.y), source.At(texel.x, texel.y), {color.r, color.g, color.b, alpha}};
    };
    constexpr Vec2 kSquare[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::array<Corner, 4> inner;
    std::array<Corner, 4> outer;
    for (int i = 0; i < 4; ++i) {
        const Vec2 inwards = 1.f - 2.f * kSquare[i];
        inner[i] = cornerAt(kSquare[i] + inwards * inset, kSquare[i] + inwards * inset, color.a);
        // The transparent outer corner keeps the texel of the picture's own corner, so the fringe
        // does not read past the picture.
        outer[i] = cornerAt(kSquare[i] - inwards * outset, kSquare[i], 0);
    }
    // The solid middle comes first, then a fading strip along each side that shares its inner
    // corners and so leaves no gap.
    AddPolygon(source, inner);
    for (int i = 0; i < 4; ++i)
        AddPolygon(source, std::array{outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]});
}

// Joins every corner to the first, which covers the shape correctly when it is convex. Four
// corners starting at 8 give 8, 9, 10 and 8, 10, 11; fewer than three give no triangle.
void DrawList::AddFan(const Source& source, std::span<const Corner> corners) {
    Use(source);
    const auto first = static_cast<uint32_t>(_corners.size());
    _corners.insert(_corners.end(), corners.begin(), corners.end());
    for (uint32_t next = first + 2; next < _corners.size(); ++next) {
        _indices.push_back(first);
        _indices.push_back(next - 1);
        _indices.push_back(next);
    }
}

}  // namespace Devaze::Platform
