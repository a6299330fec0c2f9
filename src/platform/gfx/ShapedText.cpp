#include "platform/gfx/ShapedText.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/gfx/FontFaces.h"

namespace Devaze::Platform {
namespace {

/// Hides what a cluster holds past its first `LongestCluster` units, and notes where each cluster starts.
void HideClusterTails(std::span<const char32_t> codes, std::vector<const Face*>& faces,
                      std::vector<bool>& startsCluster) {
    startsCluster.assign(codes.size(), true);
    int32_t state = 0;
    int units = 0;
    for (size_t at = 0; at < codes.size(); ++at) {
        if (at > 0 && !Text::StartsCluster(codes[at - 1], codes[at], state)) {
            startsCluster[at] = false;
        } else {
            units = 0;
        }
        units += Text::Length(codes[at]);
        if (units > TextLayout::LongestCluster) faces[at] = nullptr;
    }
}

/// Where a run that starts at `first` and may reach `end` is cut: after its last space within `LongestRun`
/// characters, or else before its last cluster there.
int RunEnd(std::span<const char32_t> codes, const std::vector<bool>& startsCluster, int first, int end) {
    if (end - first <= TextLayout::LongestRun) return end;
    const int limit = first + TextLayout::LongestRun;
    for (int at = limit; at > first; --at) {
        if (codes[at - 1] == U' ') return at;
    }
    for (int at = limit; at > first; --at) {
        if (startsCluster[at]) return at;
    }
    return limit;
}

}  // namespace

void ShapedText::Shape(std::string_view text, const TextStyle& style) {
    const Font& font = style.font ? *style.font : Fonts::Builtin();
    const bool bold = style.style == FontStyle::Bold || style.style == FontStyle::BoldItalic;
    const bool italic = style.style == FontStyle::Italic || style.style == FontStyle::BoldItalic;
    mainFace = &font.Styled(false, false);
    // A text of no more bytes than that has no more units either.
    const bool isLong = std::ssize(text) > TextLayout::LongestText;
    ReadCharacters(isLong ? Text::Cut(text, TextLayout::LongestText) : text, style.markup, characters);

    static std::vector<char32_t> codes;
    static std::vector<bool> startsCluster;
    codes.clear();
    faces.clear();
    for (auto& [code, emphasis] : characters) {
        if (code == U'\t') code = U' ';
        codes.push_back(code);
        faces.push_back(Text::IsControl(code) ? nullptr
                                              : &font.FaceFor(code, bold || emphasis.bold, italic || emphasis.italic));
    }
    HideClusterTails(codes, faces, startsCluster);

    glyphs.clear();
    for (int first = 0, end = 0; first < Length(); first = end) {
        const Emphasis& emphasis = characters[first].emphasis;
        const int most = std::min(Length(), first + TextLayout::LongestRun + 1);
        while (end < most && faces[end] == faces[first] && characters[end].emphasis == emphasis) ++end;
        end = RunEnd(codes, startsCluster, first, end);
        if (faces[first]) faces[first]->Shape(std::span(codes).subspan(first, end - first), first, glyphs);
    }

    advances.assign(characters.size(), 0);
    for (const ShapedGlyph& glyph : glyphs) advances[glyph.character] += glyph.advance;
}

}  // namespace Devaze::Platform
