#pragma once

#include "platform/core/Color.h"
#include "platform/gfx/TextLayout.h"
#include "platform/widgets/Node.h"

namespace Devaze::Platform {

/// Text. At first it is empty, white, plain, and overflows its rectangle both ways.
class Label : public Node {
public:
    const std::string& Text() const { return _text; }
    /// The text without its markup.
    std::string VisibleText() const;
    Color GetColor() const { return _color; }
    const TextStyle& Style() const { return _style; }
    int FontSize() const { return static_cast<int>(_style.size); }

    Label& SetText(std::string_view text);
    Label& SetColor(Color color);
    Label& SetAlpha(float alpha) { return SetColor(_color.WithAlpha(alpha)); }
    Label& SetFont(const Font& font);
    Label& SetFontSize(int size);
    Label& SetFontStyle(FontStyle style);
    Label& SetAlign(Align align);
    Label& SetLineSpacing(float factor);
    Label& SetWrap(bool wrap = true);
    /// Leaves out the lines that do not fit the height.
    Label& SetTruncate(bool truncate = true);
    /// The largest size in the range at which the text fits, in width as well when it does not wrap. (0, 0): off.
    Label& SetBestFit(int minSize, int maxSize);
    /// Only for a label whose own texts carry tags. Outside text in those goes through `EscapeMarkup`.
    Label& SetMarkup(bool markup = true);

    /// A copy behind the text; y up, so a shadow below has a negative y.
    Label& SetShadow(Color color, Vec2 offset);
    /// Four copies behind the text, at (±x, ±y).
    Label& SetOutline(Color color, Vec2 offset);

    /// Off: this label is not drawn, while its children still are.
    Label& SetVisible(bool visible);
    bool IsVisible() const { return _visible; }

    /// The width of the text without wrapping.
    float PreferredWidth() const;
    /// The height of the text at the label's present width.
    float PreferredHeight() const { return PreferredHeightAt(Width()); }
    float PreferredHeightAt(float width) const override;

private:
    std::string _text;
    TextStyle _style;
    Color _color = kWhite;
    bool _visible = true;
};

}  // namespace Devaze::Platform
