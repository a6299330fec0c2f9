/*
 * Lays out, measures and paints a text. Setters that affect the layout go through Restyle, which
 * drops the cached results and calls Reflow; colours, effects and visibility skip that. Layouts
 * and sizes are worked out when first asked for and kept until the text, the style or the
 * requested box or width changes. Painting sets the text in the painted rectangle and draws
 * shadow, outline and text in that order.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/Pose.h"

namespace Devaze::Platform {
namespace {

constexpr float kLargestBox = 1e6f;

/// The point of the box that the text is held to, as fractions of its size.
Vec2 AnchorOf(Align align) {
    // Align counts three columns to a row, with the top row first. Value 5 gives column 2 and row
    // 1, hence (1, 0.5): the right edge at mid height.
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return {column / 2.f, 1 - row / 2.f};
}

}  // namespace

// The type is deduced from the field alone, and the value converts to it. The field must be one
// that the layout depends on, since a change throws away all of _known.
template <class Value>
Label& Label::Restyle(Value& field, std::type_identity_t<Value> value) {
    if (Change(field, std::move(value))) {
        _known = {};
        Reflow();
    }
    return *this;
}

std::string Label::VisibleText() const {
    return _style.markup ? StripMarkup(_text) : _text;
}

Label& Label::SetText(std::string_view text) {
    return _text == text ? *this : Restyle(_text, std::string(text));
}

Label& Label::SetColor(Color color) {
    Change(_color, color);
    return *this;
}

Label& Label::SetFont(const Font& font) {
    return Restyle(_style.font, &font);
}

Label& Label::SetFontSize(int size) {
    return Restyle(_style.size, size);
}

Label& Label::SetFontStyle(FontStyle style) {
    return Restyle(_style.style, style);
}

Label& Label::SetAlign(Align align) {
    return Restyle(_style.align, align);
}

Label& Label::SetLineSpacing(float factor) {
    return Restyle(_style.lineSpacing, factor);
}

Label& Label::SetWrap(bool wrap) {
    return Restyle(_style.wrap, wrap);
}

Label& Label::SetTruncate(bool truncate) {
    return Restyle(_style.truncate, truncate);
}

Label& Label::SetBestFit(int minSize, int maxSize) {
    Restyle(_style.bestFitMin, minSize);
    return Restyle(_style.bestFitMax, maxSize);
}

Label& Label::SetMarkup(bool markup) {
    return Restyle(_style.markup, markup);
}

Label& Label::SetShadow(Color color, Vec2 offset) {
    Change(_shadow, {color, offset});
    return *this;
}

Label& Label::SetOutline(Color color, Vec2 offset) {
    Change(_outline, {color, offset});
    return *this;
}

Label& Label::SetVisible(bool visible) {
    Change(_visible, visible);
    return *this;
}

Vec2 Label::Measure(bool wrap, float width) const {
    // The natural size must not depend on a box height, so truncation and best fit are off and the
    // height passed below is 0.
    TextStyle natural = _style;
    natural.wrap = wrap;
    natural.truncate = false;
    natural.bestFitMin = natural.bestFitMax = 0;

    // One layout shared by all labels, so that measuring leaves this label's own _layout
    // untouched.
    static TextLayout scratch;
    scratch.Build(_text, natural, {Clamp(width, 0, kLargestBox), 0});
    return scratch.Extent();
}

float Label::PreferredWidth() const {
    if (!_known.preferredWidth) _known.preferredWidth = Measure(false, 0).x;
    return *_known.preferredWidth;
}

float Label::PreferredHeightAt(float width) const {
    auto& known = _known.heightAtWidth;
    if (!known || known->x != width) known = Vec2(width, Measure(_style.wrap, width).y);
    return known->y;
}

const TextLayout& Label::LayoutIn(Vec2 box) const {
    box = {Clamp(box.x, -kLargestBox, kLargestBox), Clamp(box.y, -kLargestBox, kLargestBox)};
    if (_known.layoutBox != box) {
        // Overwrites the one stored layout, so a reference returned earlier now shows the text in
        // the new box.
        _layout.Build(_text, _style, box);
        _known.layoutBox = box;
    }
    return _layout;
}

const TextLayout& Label::Layout() const {
    return LayoutIn(LocalRect().Size());
}

Rect Label::TextRectIn(Rect rect) const {
    const Vec2 size = LayoutIn(rect.Size()).Extent();
    // Text 40 wide, centred in 100, starts at 30; text 140 wide starts at -20 and sticks out on
    // both sides.
    const Vec2 corner = rect.Min() + (rect.Size() - size) * AnchorOf(_style.align);
    return {corner.x, corner.y, size.x, size.y};
}

Rect Label::TextRect() const {
    return TextRectIn(LocalRect());
}

void Label::Paint(const Painting& painting) const {
    // The hook has to draw the text through PaintText; calling Paint from it would come back here
    // without end.
    if (_visible) _paintInstead ? _paintInstead(painting) : PaintText(painting);
}

void Label::PaintText(const Painting& painting) const {
    const Color color = painting.Faded(_color);
    if (_text.empty() || IsInvisible(color.a)) return;

    const Rect rect = painting.pose.rect;
    const TextLayout& layout = LayoutIn(rect.Size());
    const auto paintBehind = [&](const Effect& effect, Vec2 direction) {
        // Effects fade with the text: an effect alpha of 0.5 behind text at 0.5 gives 0.25.
        const Color faded = effect.color.WithAlpha(effect.color.a * color.a);
        if (IsInvisible(faded.a)) return;
        const Pose copy = painting.pose.Shifted(rect.Min() + effect.offset * direction);
        painting.list.AddText(layout, faded, copy.placement, true);
    };
    paintBehind(_shadow, {1, 1});
    for (const Vec2 corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) paintBehind(_outline, corner);
    painting.list.AddText(layout, color, painting.pose.Shifted(rect.Min()).placement);
}

}  // namespace Devaze::Platform
