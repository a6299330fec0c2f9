/*
 * Packs glyphs and reduced pictures into shared pages and produces their pixels on request. Both
 * Find methods first look for what is already placed, and otherwise ask Allocate for room on a
 * shelf, which OpenShelf adds when none suits. What gets room is appended to the entries, and
 * Paint later turns an entry into pixels. Room is not given back piece by piece: BeginFrame drops
 * everything at once and raises the generation.
 */
#include "platform/gfx/Atlas.h"

#include <algorithm>

#include "platform/gfx/Resample.h"

namespace Devaze::Platform {
namespace {

constexpr int kLargestPicture = 512 * 512;
/// Pages that may fill with what earlier frames showed before the atlas starts afresh.
constexpr int kSparePages = 7;

uint64_t KeyOf(const Face& face, const GlyphImage& image) {
    const auto quarters = [](float pixels) { return static_cast<uint64_t>(pixels * 4); };
    // The fields stay apart while the shift is below 4 pixels, which is 16 quarters in four bits,
    // and the index is below 2^20. A size of 12.5 is stored as 50.
    return uint64_t{face.Id()} << 48 | quarters(image.size) << 24 | quarters(image.shift) << 20 | image.index;
}

Bitmap PaintGlyph(const Atlas::GlyphEntry& glyph) {
    Bitmap pixels(glyph.box.width, glyph.box.height);
    std::ranges::transform(glyph.face->Rasterise(glyph.image, glyph.box), pixels.Pixels().begin(),
                           [](uint8_t ink) { return Color32{ink, ink, ink, ink}; });
    return pixels;
}

Bitmap PaintPicture(const Texture& texture, int width, int height) {
    // Premultiplying comes before shrinking, so that the colour of transparent pixels does not
    // bleed into the average. The 2 leaves room for the border.
    const Bitmap inner = Shrunk(Premultiplied(texture.Pixels()), width - 2, height - 2);
    const bool repeats = texture.WrapMode() == Wrap::Repeat;
    // Column -1 reads the last column when repeating and column 0 when clamped. Adding `size`
    // first matters because -1 % size is negative in C++.
    const auto within = [repeats](int at, int size) { return repeats ? (at + size) % size : Clamp(at, 0, size - 1); };

    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        const Color32* row = &inner.At(0, within(y - 1, inner.Height()));
        std::copy_n(row, inner.Width(), &pixels.At(1, y));
        pixels.At(0, y) = row[within(-1, inner.Width())];
        pixels.At(width - 1, y) = row[within(inner.Width(), inner.Width())];
    }
    return pixels;
}

}  // namespace

Atlas& Atlas::Shared() {
    static Atlas atlas;
    return atlas;
}

const Atlas::Glyph* Atlas::Find(const Face& face, const GlyphImage& image) {
    // A glyph that got no room stays in the map with an empty slot, so later calls return null
    // without trying again until the atlas starts afresh. The map keeps its elements in place as
    // it grows, so returned pointers last until then.
    const auto [found, isNew] = _glyphs.try_emplace(KeyOf(face, image));
    Glyph& glyph = found->second;
    if (isNew) {
        glyph.box = face.Measure(image);
        if (const auto slot = Allocate(glyph.box.width, glyph.box.height)) {
            glyph.slot = *slot;
            _entries.push_back({*slot, GlyphEntry{&face, image, glyph.box}});
        }
    }
    return glyph.slot.width > 0 ? &glyph : nullptr;
}

std::optional<Atlas::Slot> Atlas::Find(const TexturePtr& texture, glm::ivec2 size) {
    if (int64_t{size.x} * size.y > kLargestPicture) return std::nullopt;

    Picture& picture = _pictures[texture.get()];
    // A new texture can get the address of a freed one. The expired pointer shows this, and the
    // old reductions are dropped with it.
    if (picture.texture.expired()) picture = {texture};
    for (const Slot& slot : picture.reductions) {
        if (slot.width == size.x && slot.height == size.y) return slot;
    }

    const auto bordered = Allocate(size.x + 2, size.y + 2);
    if (!bordered) return std::nullopt;
    _entries.push_back({*bordered, picture.texture});
    return picture.reductions.emplace_back(Slot{bordered->page, bordered->x + 1, bordered->y + 1, size.x, size.y});
}

void Atlas::BeginFrame() {
    // Runs before a new frame adds anything, so it counts the pages that the first frame after a
    // fresh start needed. With 2 such pages, the atlas starts over at 9.
    if (_pagesOfOneFrame == 0) _pagesOfOneFrame = PageCount();
    if (PageCount() < std::min(_pagesOfOneFrame + kSparePages, kMostPages)) return;

    // The assignment below resets every member, so the generation is carried across it.
    const int generation = _generation + 1;
    *this = {};
    _generation = generation;
}

Bitmap Atlas::Paint(const Entry& entry) {
    if (const auto* glyph = std::get_if<GlyphEntry>(&entry.content)) return PaintGlyph(*glyph);
    // The atlas does not keep textures alive. One that is gone by now gets a bitmap of default
    // pixels in the slot's size.
    const TexturePtr texture = std::get<std::weak_ptr<const Texture>>(entry.content).lock();
    return texture ? PaintPicture(*texture, entry.slot.width, entry.slot.height)
                   : Bitmap(entry.slot.width, entry.slot.height);
}

std::optional<Atlas::Slot> Atlas::Allocate(int width, int height) {
    if (width < 1 || height < 1 || width > kPageSize || height > kPageSize) return std::nullopt;

    // Heights round up to a multiple of four so that similar sizes share shelves. A height of 13
    // opens a shelf of 16 and also accepts one of 20, since the limit is 16 * 4 / 3 = 21.
    const int shelfHeight = (height + 3) / 4 * 4;
    const auto suits = [&](const Shelf& shelf) {
        return shelf.height >= height && shelf.height <= shelfHeight * 4 / 3 && shelf.usedWidth + width <= kPageSize;
    };
    const auto found = std::ranges::find_if(_shelves, suits);
    Shelf* shelf = found != _shelves.end() ? &*found : OpenShelf(shelfHeight);
    if (!shelf) return std::nullopt;

    shelf->usedWidth += width;
    return Slot{shelf->page, shelf->usedWidth - width, shelf->y, width, height};
}

Atlas::Shelf* Atlas::OpenShelf(int height) {
    int page = 0;
    while (page < PageCount() && _usedHeights[page] + height > kPageSize) ++page;
    if (page == kMostPages) return nullptr;
    if (page == PageCount()) _usedHeights.push_back(0);

    _usedHeights[page] += height;
    // The pointer goes into a vector and holds only until the next shelf is added.
    return &_shelves.emplace_back(Shelf{page, _usedHeights[page] - height, height});
}

}  // namespace Devaze::Platform
