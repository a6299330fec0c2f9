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

    /// The text as it is set in the label's present rectangle.
    const TextLayout& Layout() const;
    /// What the text takes up, in the label's own coordinates. It may reach outside the label.
    Rect TextRect() const;

protected:
    void Paint(const Painting& painting) const override;

private:
    friend class InputField;

    struct Effect {
        Color color;
        Vec2 offset{};

        bool operator==(const Effect&) const = default;
    };

    /// What was worked out from the text and the style, each when first needed.
    struct Known {
        std::optional<Vec2> layoutBox;
        std::optional<float> preferredWidth;
        std::optional<Vec2> heightAtWidth;
    };

    template <class Value>
    Label& Restyle(Value& field, std::type_identity_t<Value> value);
    const TextLayout& LayoutIn(Vec2 box) const;
    Rect TextRectIn(Rect rect) const;
    Vec2 Measure(bool wrap, float width) const;
    void PaintText(const Painting& painting) const;

    std::string _text;
    TextStyle _style;
    Color _color = kWhite;
    Effect _shadow;
    Effect _outline;
    mutable TextLayout _layout;
    mutable Known _known;
    /// Set by an input field, which scrolls the text and draws the caret over it.
    std::function<void(const Painting&)> _paintInstead;
    bool _visible = true;
};

}  // namespace Devaze::Platform
