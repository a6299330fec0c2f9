/*
 * Builds bare widgets with fixed colours under a parent node and returns references to them for
 * further setting. Simple ones are placed by a rectangle; composite ones add their parts as
 * children, stretch these over themselves and then hand them to the widget. The parent tree holds
 * the nodes.
 */
#include "support/ui/PlainWidgets.h"

namespace Devaze::Testing::Plain {
namespace {

// Stretches a node between its parent's opposite corners, less the insets, and returns it in its
// own type so that setters can be chained.
template <class T>
T& Filling(T& node, Insets insets = {}) {
    node.Span(Anchor::BottomLeft, Anchor::TopRight, insets);
    return node;
}

}  // namespace

Image& AddPage(Node& parent) {
    Image& page = Filling(parent.Add<Image>("Page")).SetColor(kPage);
    // Makes the page catch taps that would otherwise go to what lies behind it.
    page.SetTakesTaps(true);
    return page;
}

Image& AddBox(Node& parent, Rect rect, Color color) {
    return Add<Image>(parent, "Box", rect).SetColor(color);
}

Label& AddLabel(Node& parent, std::string_view text, Rect rect, int size) {
    return Add<Label>(parent, "Label", rect).SetText(text).SetFontSize(size).SetAlign(Align::Left);
}

Button& AddButton(Node& parent, std::string_view text, Rect rect) {
    Button& button = Add<Button>(parent, text, rect);
    button.SetColor(kBlue);
    // The empty rectangle is only a start: stretching replaces it, so the text is centred over the
    // whole button.
    Filling(AddLabel(button, text, {})).SetAlign(Align::Center);
    return button;
}

InputField& AddField(Node& parent, std::string_view placeholder, Rect rect) {
    constexpr Insets kMargin = Insets::Sides(20, 8);
    InputField& field = Add<InputField>(parent, "Field", rect);
    field.SetColor(kPanel);
    // Both labels get the same margin, so typed text stands where the placeholder stood.
    Label& text = Filling(AddLabel(field, "", {}), kMargin);
    return field.SetLabels(text, Filling(AddLabel(field, placeholder, {}), kMargin).SetAlpha(0.4f));
}

Slider& AddSlider(Node& parent, Rect rect) {
    Slider& slider = Add<Slider>(parent, "Slider", rect);
    slider.SetColor(kPanel);
    // The area stops 30 short of the top and the bottom, which leaves room for half a handle at
    // either end.
    Node& area = Filling(slider.Add("Area"), Insets::Sides(0, 30));
    // A third of the width is cut from either side: a slider 90 wide gets a bar of 30.
    Image& fill = Filling(area.Add<Image>("Fill"), Insets::Sides(rect.width / 3)).SetColor(kBlue);
    // The negative inset lets the handle reach 30 beyond its anchors both ways, which makes it 60
    // high once they meet.
    Image& handle = Filling(area.Add<Image>("Handle"), Insets::Sides(0, -30)).SetColor(kGold);
    slider.SetParts(fill, handle);
    return slider;
}

ScrollView& AddList(Node& parent, Rect rect, int rows, ScrollOptions options) {
    constexpr float kColumnWidth = 200;
    constexpr float kGap = 8;
    const bool vertical = options.axis == ScrollOptions::Axis::Vertical;
    ScrollView& list = Add<ScrollView>(parent, "List", rect, options);
    list.SetColor(kPanel);
    // The content is sized along the scrolling axis by the number of rows: 10 rows are 800 high,
    // however small the rectangle is.
    list.Content().SetSize(vertical ? Vec2(rect.width, rows * kRowHeight) : Vec2(rows * kColumnWidth, rect.height));
    for (int row = 0; row < rows; ++row) {
        // Names count from 1 and positions from 0. In a vertical list "Linha 3" starts at 160 and
        // is 72 high, which leaves the gap of 8 before the next.
        AddButton(list.Content(), "Linha " + std::to_string(row + 1),
                  vertical ? Rect(0, row * kRowHeight, rect.width, kRowHeight - kGap)
                           : Rect(row * kColumnWidth, 0, kColumnWidth - kGap, rect.height));
    }
    return list;
}

}  // namespace Devaze::Testing::Plain
