#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/gfx/Font.h"

namespace Devaze::Platform {

class Face;
struct ShapedText;

/// Where text lies in its box. `Left`, `Center` and `Right` are in the middle vertically.
enum class Align { UpperLeft, UpperCenter, UpperRight, Left, Center, Right, LowerLeft, LowerCenter, LowerRight };

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

struct TextStyle {
    const Font* font = nullptr;  ///< null: the built-in font
    float size = 14;             ///< the em, in the units of the box
    FontStyle style = FontStyle::Normal;
    Align align = Align::UpperLeft;
    float lineSpacing = 1;
    bool wrap = false;      ///< break lines at the box's width; a word wider than the box is broken too
    bool truncate = false;  ///< leave out the lines that do not fit the box's height, but never the first
    bool markup = false;    ///< read <b>, <i>, <size=N> and <color=#RRGGBB[AA]>; other tags print as they are
    /// When `bestFitMax` is above 0, the size is the largest whole one in this range at which the text fits the box.
    int bestFitMin = 0;
    int bestFitMax = 0;

    bool operator==(const TextStyle&) const = default;
};

/// Outside text made safe to put inside markup: it prints as it is.
std::string EscapeMarkup(std::string_view text);

/// What a reader sees of a text with markup.
std::string StripMarkup(std::string_view markup);

/// Text shaped and broken into lines, whatever the screen's scale. Coordinates start at the box's bottom-left
/// corner, y up. Laying out again reuses the memory.
class TextLayout {
public:
    /// What a text costs is bounded, however long or odd it is. Only its first `LongestText` UTF-16 units, tags
    /// included, are laid out: the longest text that the app sets has some 550. A grapheme cluster, a letter with its
    /// marks, draws only its first `LongestCluster` units, which hold the longest emoji sequence (15); what it has past
    /// them takes no room. The shaper looks back over all the marks before each one, so a cluster's time grows with
    /// the square of its length: 64,000 accents on one letter took 12 s. Runs of one face and emphasis are shaped
    /// `LongestRun` characters at a time, cut after a space where there is one (no font of the app kerns a space with
    /// what follows it), since for some characters in some fonts, such as soft hyphens in Cinzel, the shaper's time
    /// grows with the square of a run too. The worst text then takes about 1.5 ms to lay out, and 1 MiB of plain
    /// text 0.3 ms.
    static constexpr int LongestText = 2048;
    static constexpr int LongestCluster = 32;
    static constexpr int LongestRun = 256;

    void Build(std::string_view text, const TextStyle& style, Vec2 box);

    /// The width of the widest line and the height of all lines.
    Vec2 Extent() const { return _extent; }
    /// The size the text was set in, which best fit chooses.
    float FontSize() const { return _fontSize; }
    int LineCount() const;
    /// How many glyphs it draws; a space draws none.
    int GlyphCount() const { return static_cast<int>(_glyphs.size()); }

    /// For plain text: the caret before the character (code point) with that index, or after the last one. Its width is
    /// 0.
    Rect CaretAt(int character) const;
    /// For plain text: the index of the caret nearest to a point.
    int CaretNear(Vec2 point) const;

private:
    friend class DrawList;

    struct Line {
        int first = 0;
        int end = 0;  ///< where its last caret stands: before the line feed or the space it was broken at
        float width = 0;
        float size = 0;  ///< of its largest character
        float top = 0;   ///< below the top of the first line
        float left = 0;
    };

    struct Glyph {
        const Face* face = nullptr;
        Vec2 origin{};
        float size = 0;
        uint16_t index = 0;
        std::optional<Color32> color;
    };

    /// How the text was last drawn, which tells a scale that is being animated from one at rest.
    struct Drawn {
        uint64_t frame = 0;
        float scale = 0;
        bool scaling = false;
    };

    void ChooseSize(const ShapedText& text, const TextStyle& style, Vec2 box);
    /// Sets the lines and the extent for `_fontSize`. False when a word had to be broken.
    bool BreakLines(const ShapedText& text, const TextStyle& style, float width);
    void Truncate(float height);
    void MeasureExtent();
    void Place(const ShapedText& text, Align align, Vec2 box);
    float CaretX(const Line& line, int character) const;
    /// Holds every glyph, with room to spare.
    Rect InkBounds() const;

    std::vector<Line> _lines;
    std::vector<Glyph> _glyphs;
    std::vector<float> _rightEdges;  // of each character
    Vec2 _extent{};
    float _fontSize = 0;
    float _lineHeight = 0;  // ems
    float _top = 0;
    mutable Drawn _drawn;
};

}  // namespace Devaze::Platform
