#include "platform/gfx/ShapedText.h"

#include "platform/core/Text.h"
#include "platform/gfx/FontFaces.h"

namespace Devaze::Platform {

void ShapedText::Shape(std::string_view text, const TextStyle& style) {
    const Font& font = style.font ? *style.font : Fonts::Builtin();
    const bool bold = style.style == FontStyle::Bold || style.style == FontStyle::BoldItalic;
    const bool italic = style.style == FontStyle::Italic || style.style == FontStyle::BoldItalic;
    mainFace = &font.Styled(false, false);
    ReadCharacters(text, style.markup, characters);

    static std::vector<char32_t> codes;
    codes.clear();
    faces.clear();
    for (auto& [code, emphasis] : characters) {
        if (code == U'\t') code = U' ';
        codes.push_back(code);
        faces.push_back(Text::IsControl(code) ? nullptr
                                              : &font.FaceFor(code, bold || emphasis.bold, italic || emphasis.italic));
    }

    glyphs.clear();
    for (int first = 0, end = 0; first < Length(); first = end) {
        const Emphasis& emphasis = characters[first].emphasis;
        while (end < Length() && faces[end] == faces[first] && characters[end].emphasis == emphasis) ++end;
        if (faces[first]) faces[first]->Shape(std::span(codes).subspan(first, end - first), first, glyphs);
    }

    advances.assign(characters.size(), 0);
    for (const ShapedGlyph& glyph : glyphs) advances[glyph.character] += glyph.advance;
}

}  // namespace Devaze::Platform
