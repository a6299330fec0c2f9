#pragma once

#include "platform/gfx/Face.h"
#include "platform/gfx/Markup.h"
#include "platform/gfx/TextLayout.h"

namespace Devaze::Platform {

/// A text's characters with their faces and glyphs, before it has a size or lines.
struct ShapedText {
    /// Reuses the memory.
    void Shape(std::string_view text, const TextStyle& style);

    int Length() const { return static_cast<int>(characters.size()); }
    /// The em of a character when the text is set in `textSize`.
    float SizeOf(int character, float textSize) const {
        const int own = characters[character].emphasis.size;
        return own > 0 ? own : textSize;
    }

    /// The font's own face, which gives the lines their height.
    const Face* mainFace = nullptr;
    std::vector<MarkedCharacter> characters;
    /// For each character; null for one that is not drawn.
    std::vector<const Face*> faces;
    /// For each character, in ems.
    std::vector<float> advances;
    /// In the order of their characters.
    std::vector<ShapedGlyph> glyphs;
};

}  // namespace Devaze::Platform
