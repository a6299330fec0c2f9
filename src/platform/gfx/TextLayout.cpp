/*
 * Turns a string into positioned glyphs and answers caret queries about them. `Build` shapes the
 * text once in ems, settles the font size, breaks lines at that size, drops lines that overflow
 * the height if asked, and then places glyphs. The order matters, since later steps read
 * `_fontSize`, `_lines` and `_extent` as earlier ones left them. Line tops count downwards from
 * the first line, and `_top` turns them into y-up box coordinates.
 */
#include "platform/gfx/TextLayout.h"

#include <algorithm>

#include "platform/gfx/ShapedText.h"

namespace Devaze::Platform {
namespace {

constexpr int kLargestSize = 2000;
/// A box made to a text's measured size must hold it, whatever the rounding.
constexpr float kSlack = 0.02f;

/// The share of the spare room that lies left of the text, and above it.
Vec2 RoomBefore(Align align) {
    // The enum lists three columns per row from the top, so `LowerCenter`, 7, gives column 1 and
    // row 2, hence shares of 0.5 and 1.
    const int cell = static_cast<int>(align);
    return Vec2(cell % 3, cell / 3) / 2.f;
}

struct Break {
    int end = 0;
    int next = 0;  // the first character of the next line
    float width = 0;
    bool insideWord = false;
};

/// Where the line that starts at `first` ends. Spaces may hang over the edge.
Break FindBreak(const ShapedText& text, int first, float size, float limit) {
    std::optional<Break> atSpace;
    float pen = 0;
    float inked = 0;
    int at = first;
    for (; at < text.Length() && text.characters[at].code != U'\n'; ++at) {
        const float advance = text.advances[at] * text.SizeOf(at, size);
        if (text.characters[at].code == U' ') {
            // Leading spaces offer no break, and in a row of spaces the last one wins, while the
            // width stays that of the ink before them.
            if (inked > 0) atSpace = Break{at, at + 1, inked};
        } else if (pen + advance > limit && advance > 0 && at > first) {
            // Without a space to go back to, the word is cut here and no character is skipped. As
            // `at > first`, the line holds at least one character, so the next one starts further
            // on.
            return atSpace.value_or(Break{at, at, pen, true});
        } else {
            inked = pen + advance;
        }
        pen += advance;
    }
    // At the text's end `next` is one past its length, which ends the loop in `BreakLines`; a
    // final line feed instead leaves `next` at the length and so yields an empty last line.
    return {at, at + 1, pen > limit ? inked : pen};
}

}  // namespace

void TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box) {
    static ShapedText shaped;
    shaped.Shape(text, style);
    _lineHeight = shaped.mainFace->Ascent() + shaped.mainFace->Descent();

    ChooseSize(shaped, style, box);
    BreakLines(shaped, style, box.x);
    if (style.truncate) Truncate(box.y);
    Place(shaped, style.align, box);
}

void TextLayout::ChooseSize(const ShapedText& text, const TextStyle& style, Vec2 box) {
    _fontSize = Clamp(style.size, 0, kLargestSize);
    if (style.bestFitMax <= 0) return;

    int high = std::min(style.bestFitMax, kLargestSize);
    int low = Clamp(style.bestFitMin, 1, high);
    // Most texts fit at the largest size, so that is tried first.
    for (int size = high; low < high; size = (low + high + 1) / 2) {
        // With a range of 10 to 40, a failure at 40 leaves 10 to 39 and tries 25 next. Rounding
        // the middle up keeps the search from repeating `low` when only two sizes remain.
        _fontSize = size;
        if (BreakLines(text, style, box.x) && _extent.x <= box.x + kSlack && _extent.y <= box.y + kSlack) {
            low = size;
        } else {
            high = size - 1;
        }
    }
    // The lower bound is taken untested when nothing larger fits, and the lines may be from
    // another size, so `Build` breaks them again.
    _fontSize = low;
}

bool TextLayout::BreakLines(const ShapedText& text, const TextStyle& style, float width) {
    const float limit = style.wrap ? width + kSlack : INFINITY;
    bool wordsWhole = true;
    float top = 0;
    _lines.clear();
    for (int first = 0; first <= text.Length();) {
        const Break found = FindBreak(text, first, _fontSize, limit);
        float size = found.end > first ? 0 : _fontSize;
        for (int at = first; at < found.end; ++at) size = std::max(size, text.SizeOf(at, _fontSize));

        _lines.push_back({first, found.end, found.width, size, top});
        top += size * _lineHeight * style.lineSpacing;
        wordsWhole &= !found.insideWord;
        first = found.next;
    }
    MeasureExtent();
    return wordsWhole;
}

void TextLayout::Truncate(float height) {
    while (_lines.size() > 1 && _lines.back().top + _lines.back().size * _lineHeight > height + kSlack) {
        _lines.pop_back();
    }
    MeasureExtent();
}

void TextLayout::MeasureExtent() {
    _extent = {std::ranges::max(_lines, {}, &Line::width).width, _lines.back().top + _lines.back().size * _lineHeight};
}

void TextLayout::Place(const ShapedText& text, Align align, Vec2 box) {
    const Vec2 room = RoomBefore(align);
    _top = box.y - (box.y - _extent.y) * room.y;
    _glyphs.clear();
    _rightEdges.resize(text.characters.size());

    auto glyph = text.glyphs.begin();
    for (Line& line : _lines) {
        line.left = (box.x - line.width) * room.x;
        Vec2 pen{line.left, _top - line.top - line.size * text.mainFace->Ascent()};
        for (int at = line.first; at < line.end; ++at) {
            const auto& [code, emphasis] = text.characters[at];
            const float size = text.SizeOf(at, _fontSize);
            for (; glyph != text.glyphs.end() && glyph->character <= at; ++glyph) {
                // Glyphs and lines both run in character order, so one pass is enough; this skips
                // glyphs of characters that fell between lines, such as the space broken at.
                if (glyph->character < at) continue;
                if (code != U' ') {
                    _glyphs.push_back({text.faces[at], pen + glyph->offset * size, size, glyph->index, emphasis.color});
                }
                pen.x += glyph->advance * size;
            }
            _rightEdges[at] = pen.x;
        }
    }
}

int TextLayout::LineCount() const {
    return static_cast<int>(_lines.size());
}

float TextLayout::CaretX(const Line& line, int character) const {
    // Clamping to the line's end keeps clear of the edges of characters between lines, which
    // `Place` does not set.
    const int before = std::min(character, line.end);
    return before > line.first ? _rightEdges[before - 1] : line.left;
}

Rect TextLayout::InkBounds() const {
    const float left = std::ranges::min(_lines, {}, &Line::left).left;
    const float spare = std::ranges::max(_lines, {}, &Line::size).size / 2;
    return {left - spare, _top - _extent.y - spare, _extent.x + 2 * spare, _extent.y + 2 * spare};
}

Rect TextLayout::CaretAt(int character) const {
    if (_lines.empty()) return {};
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, std::max(character, 0), {}, &Line::first));
    const float height = line.size * _lineHeight;
    return {CaretX(line, character), _top - line.top - height, 0, height};
}

int TextLayout::CaretNear(Vec2 point) const {
    if (_lines.empty()) return 0;
    const Line& line = *std::ranges::min_element(_lines, {}, [&](const Line& each) {
        return std::abs(_top - each.top - each.size * _lineHeight / 2 - point.y);
    });
    // A point past a character's middle goes after it: for one spanning 10 to 20, an x of 16 gives
    // the caret at 20.
    int caret = line.first;
    while (caret < line.end && point.x > (CaretX(line, caret) + CaretX(line, caret + 1)) / 2) ++caret;
    return caret;
}

}  // namespace Devaze::Platform
