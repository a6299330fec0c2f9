/*
 * Builds the labels, panels, veils and buttons that the table's canvas is made of. Each helper
 * adds a node to the given parent, styles it and returns it by reference, so callers can chain
 * further settings. The text helpers build on MakeText, and both kinds of button on BuildButton,
 * which leaves the caption's colour to its caller.
 */
#include "table/hud/TableWidgets.h"

#include "ui/art/ArtCache.h"
#include "ui/art/Shapes.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game::TableWidgets {
namespace {

constexpr StateTints kMetalTints{
    .highlighted{1.1f, 1.1f, 1.1f}, .pressed{0.72f, 0.72f, 0.72f}, .disabled{0.5f, 0.5f, 0.52f}};
constexpr StateTints kColoredTints{
    .highlighted{1.08f, 1.08f, 1.08f}, .pressed{0.75f, 0.75f, 0.75f}, .disabled{0.62f, 0.62f, 0.62f, 0.9f}};

// The label serves both as the node's name and as its caption, so buttons with the same caption
// under one parent also share a name.
Button& BuildButton(Node& parent, std::string_view label, int fontSize, Sprite face, const StateTints& tints) {
    Button& button = parent.Add<Button>(label);
    button.SetSprite(std::move(face));
    button.SetTints(tints);
    // Registered while the button is built, so a caller's own handlers are added after the sound.
    button.OnClick([] { Sfx::Play(Sfx::Kind::Click, 0.7f); });
    SetCondensed(Stretch(MakeText(button, "Label", fontSize), {.bottom = 6}), true, 1.12f).SetText(label);
    return button;
}

}  // namespace

Label& MakeText(Node& parent, std::string_view name, int size, Align align) {
    return parent.Add<Label>(name).SetFont(LuxFonts::Body()).SetFontSize(size).SetAlign(align);
}

Label& MakeBoldText(Node& parent, std::string_view name, int size, Color color, Align align) {
    // Replaces the body font that MakeText has just set.
    return MakeText(parent, name, size, align).SetFont(LuxFonts::BodyBold()).SetColor(color);
}

Label& FracText(Node& parent, std::string_view name, int size, Fractions area, Color color, Align align) {
    return Frac(MakeBoldText(parent, name, size, color, align), area);
}

Label& FitText(Node& parent, std::string_view name, int minSize, int maxSize, Color color, Insets insets) {
    return Stretch(MakeBoldText(parent, name, maxSize, color), insets).SetBestFit(minSize, maxSize);
}

Image& MakePanel(Node& parent, std::string_view name) {
    // Being static, the cache outlives the call and lets later panels reuse the frame.
    // Nine-slicing keeps the corners in shape when the 96 by 96 picture covers a panel of, say,
    // 470 by 150.
    static ArtCache<> cache;
    const Sprite frame = cache.Get("", [] { return ProcTex::NineSlice(ProcTex::PanelFrame(96, 96, 12), 28); });
    return parent.Add<Image>(name).SetSprite(frame);
}

Image& MakeVeil(Node& parent, std::string_view name, Color color, Fractions area) {
    Image& veil = Frac(parent.Add<Image>(name), area).SetColor(color);
    // While shown, the veil keeps taps from what lies beneath. An owner that wants them to pass
    // must turn this off after the call, as SpinReveal does.
    veil.SetTakesTaps(true);
    veil.Hide();
    return veil;
}

Button& MakeActionButton(Node& parent, std::string_view label, int fontSize, Lux::Metal metal) {
    Button& button = BuildButton(parent, label, fontSize, Lux::Button(metal), kMetalTints);
    // Gold is the one metal that gets its own ink; the others carry white.
    button.Caption().SetColor(metal == Lux::Metal::Gold ? Lux::GoldInk : kWhite);
    return button;
}

Button& MakeButton(Node& parent, std::string_view label, int fontSize, Color color) {
    Button& button = BuildButton(parent, label, fontSize, Lux::ButtonOf(color), kColoredTints);
    button.Caption().SetColor(Lux::LabelOn(color));
    return button;
}

Button& BarButton(Node& bar, std::string_view label, Lux::Metal metal, float left, float right) {
    // The fractions set the width: 0.35 to 0.67 covers 32 percent of the bar.
    return Frac(MakeActionButton(bar, label, 40, metal), {left, 0, right, 1}, Insets::Sides(0, 8));
}

}  // namespace Devaze::Game::TableWidgets
