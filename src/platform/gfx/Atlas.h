#pragma once

#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/ext/vector_int2.hpp>

#include "platform/gfx/Face.h"
#include "platform/gfx/Texture.h"

namespace Devaze::Platform {

/// The pages that glyphs and small pictures share, so that one draw call can show them all. A picture goes in at
/// the reduction it is seen at, which does the work of mipmaps with one cheap bilinear sample.
///
/// The atlas only hands out room; the renderer paints the entries it has not seen yet. So without GL nothing is
/// rasterised or copied.
class Atlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMostPages = 32;

    /// Where something lies, in pixels.
    struct Slot {
        int page = 0;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    struct GlyphEntry {
        const Face* face = nullptr;
        GlyphImage image;
        GlyphBox box;
    };

    /// A picture's slot includes a border of one pixel, which continues it as its wrap mode says.
    struct Entry {
        Slot slot;
        std::variant<GlyphEntry, std::weak_ptr<const Texture>> content;
    };

    struct Glyph {
        Slot slot;
        GlyphBox box;
    };

    static Atlas& Shared();

    /// Null for a glyph without ink, and when there is no room. Sizes and shifts count in quarters of a pixel.
    const Glyph* Find(const Face& face, const GlyphImage& image);
    /// The picture reduced to that size, without its border; none when it is too large or there is no room.
    std::optional<Slot> Find(const TexturePtr& texture, glm::ivec2 size);

    /// Starts afresh when what is no longer shown has piled up. Slots handed out before are void then.
    void BeginFrame();

    int PageCount() const { return static_cast<int>(_usedHeights.size()); }
    /// Changes when the atlas starts afresh; in between, entries are only appended.
    int Generation() const { return _generation; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The premultiplied pixels of an entry's slot.
    static Bitmap Paint(const Entry& entry);

private:
    struct Shelf {
        int page = 0;
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    struct Picture {
        std::weak_ptr<const Texture> texture;
        std::vector<Slot> reductions;
    };

    std::optional<Slot> Allocate(int width, int height);
    Shelf* OpenShelf(int height);

    std::unordered_map<uint64_t, Glyph> _glyphs;
    std::unordered_map<const Texture*, Picture> _pictures;
    std::vector<Entry> _entries;
    std::vector<Shelf> _shelves;
    std::vector<int> _usedHeights;  // of each page
    int _pagesOfOneFrame = 0;       // as measured right after the last fresh start
    int _generation = 0;
};

}  // namespace Devaze::Platform
