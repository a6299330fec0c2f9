/*
 * Makes labels, images and buttons and gives them the house fonts, sprites and tints. A label's
 * font follows from its node name, which ApplyRole looks up after the size has been set, because
 * the condensed fonts scale that size. Buttons are put together from the same label and sprite
 * helpers, with a click sound and a press effect added.
 */
#include "ui/catalog/Collection.h"
#include "ui/kit/MenuFx.h"
#include "ui/kit/UiKit.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using Names = std::initializer_list<std::string_view>;

const Names DisplayNames{"Title", "Heading", "Name"};
const Names NumNames{"Amount", "Reward", "Value", "V1", "V2", "Score", "Chips", "Rank", "Center"};
const Names CondNames{"L1", "L2", "State", "Progress", "Xp", "Sub"};

constexpr StateTints kButtonTints{
    .highlighted{1.08f, 1.08f, 1.08f}, .pressed{0.75f, 0.75f, 0.75f}, .disabled{0.45f, 0.45f, 0.45f, 0.6f}};

// The first list that holds the name wins, and for those names the style argument is ignored.
// Renaming a node can therefore change its font and size: a label of size 36 called Value becomes
// 41, since 36 * 1.14 = 41.04.
Label& ApplyRole(Label& label, FontStyle style) {
    const auto isOneOf = [&](Names names) { return std::ranges::find(names, label.Name()) != names.end(); };
    if (isOneOf(DisplayNames)) return SetDisplay(label);
    if (isOneOf(NumNames)) return SetCondensed(label, true, 1.14f);
    if (isOneOf(CondNames)) return SetCondensed(label, false, 1.1f);
    // The bold body font carries the weight itself.
    if (style == FontStyle::Bold) return label.SetFont(LuxFonts::BodyBold());
    return label.SetFont(LuxFonts::Body()).SetFontStyle(style);
}

}  // namespace

Label& SetDisplay(Label& label, int size) {
    if (size > 0) label.SetFontSize(size);
    return label.SetFont(LuxFonts::Display()).SetFontStyle(FontStyle::Bold);
}

Label& SetCondensed(Label& label, bool bold, float scale) {
    label.SetFont(bold ? LuxFonts::CondBold() : LuxFonts::Cond()).SetFontStyle(FontStyle::Normal);
    // Scales the size the label has now, so a second call scales it again.
    return label.SetFontSize(RoundToInt(label.FontSize() * scale));
}

Label& UiKit::T(Node& parent, std::string_view name, int size, Align align, Color color, FontStyle style) const {
    return ApplyRole(parent.Add<Label>(name).SetFontSize(size).SetAlign(align).SetColor(color), style);
}

Image& UiKit::Img(Node& parent, std::string_view name, Color color, bool rounded) const {
    // The sprite overload does the work; without rounding it gets an empty sprite and just the
    // colour.
    return Img(parent, name, rounded ? _roundSprite : Sprite(), color);
}

Image& UiKit::Img(Node& parent, std::string_view name, Sprite sprite, Color tint) const {
    return parent.Add<Image>(name).SetSprite(std::move(sprite)).SetColor(tint);
}

Button& UiKit::Btn(Node& parent, std::string_view label, Color color, int fontSize) const {
    Button& button = parent.Add<Button>(label);
    button.SetSprite(Lux::ButtonOf(color));
    button.SetTints(kButtonTints);
    button.OnClick([] { Sfx::Play(Sfx::Kind::Click, 0.7f); });
    button.Attach<MenuFx::Press>();

    // Label is in none of the name lists, so the size is still unscaled here and the next line
    // scales it just once: 40 * 1.12 = 44.8, rounded to 45. A listed condensed name would be
    // scaled twice.
    Label& caption = T(button, "Label", fontSize, Align::Center, Lux::LabelOn(color), FontStyle::Bold);
    SetCondensed(Stretch(caption, {.bottom = 6}), true, 1.12f).SetText(label);  // on the face, above the ledge
    return button;
}

Image& UiKit::Card(Node& parent, std::string_view name, bool highlight) const {
    return Img(parent, name, Lux::Panel(highlight));
}

Image& UiKit::Well(Node& parent, std::string_view name) const {
    return Img(parent, name, Lux::Well());
}

void UiKit::ApplyFrame(Image& ring, const std::string& frameId, Color plain) const {
    if (frameId.empty()) {
        ring.SetSprite(_ringSprite).SetColor(plain);
    } else {
        // White leaves the frame's own colours as they are and clears a tint left by an earlier
        // plain ring.
        ring.SetSprite(Collection::FrameSprite(frameId)).SetColor(kWhite);
    }
}

}  // namespace Devaze::Game
