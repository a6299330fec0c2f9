/*
 * Supplies the shared pictures, amount formatting and small widgets of the casino screens.
 * Pictures are made on first use and kept; the felt prefers shipped art and falls back to a
 * painted one. An amount tag is built once by `MakeTag` and then laid out afresh by `SetTag`,
 * since its width follows the length of the shortened text.
 */
#include "ui/kit/CasinoUi.h"

#include "platform/core/ProcessState.h"
#include "ui/art/ArtCache.h"
#include "ui/art/CasinoFelts.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/catalog/ChipSet.h"
#include "ui/kit/UiKit.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game::CasinoUi {

bool Instant = false;

namespace {

constexpr int kChipSize = 128;
constexpr float kTagHeight = 52;

const ProcessState forgetOnRestart([] { Instant = false; });

}  // namespace

float Lift(float x) {
    // `across` is the distance from the middle as a share of the spot ellipse's half width, about
    // 940. At 470 from the middle it is 0.5, so the lift is 688 * (1 - 0.866), about 92. The floor
    // of 0.05 keeps the root real beyond the ellipse's ends, where the lift stays at about 534.
    const float across = (x - StageW / 2) / (FeltRx * SpotScale);
    return (SpotLineY - TableTop) * (1 - std::sqrt(std::max(1 - across * across, 0.05f)));
}

std::string Short(int64_t amount) {
    if (amount < 1000) return std::to_string(amount);
    const bool millions = amount >= 1'000'000;
    // Integer division cuts the amount to tenths of the unit: 1550 gives 15 and "1.5K", 2'000'000
    // gives 20 and "2M". 999'999 gives "999.9K", as nothing rounds up into the next unit.
    const int64_t tenths = amount / (millions ? 100'000 : 100);
    const std::string decimal = tenths % 10 == 0 ? "" : "." + std::to_string(tenths % 10);
    return std::to_string(tenths / 10) + decimal + (millions ? "M" : "K");
}

Sprite Art(std::string_view name) {
    static ArtCache<> pictures;
    const std::string path = "CasinoArt/" + std::string(name);
    return pictures.Get(path, [&] { return ProcTex::Plain(Texture::Load(path)); });
}

Sprite Frame() {
    static const Sprite frame = ProcTex::NineSlice(ProcTex::PanelFrame(96, 96, 12), 28);
    return frame;
}

Sprite ActionSprite() {
    return Lux::Button(Lux::Metal::Royal);
}

Sprite Felt() {
    // The setting is read at each call, so switching it takes effect at once; the painted felt is
    // made when first needed and then kept.
    if (Sprite art = BjTable25D::Enabled() ? Art("vp_fundo") : Sprite()) return art;
    static const Sprite painted = ProcTex::Plain(ProcTex::CasinoFelt(1024, 576, TableTop, FeltRx, FeltRy, SpotScale));
    return painted;
}

Sprite ChipSprite(int64_t value) {
    return ChipSet::SpriteOfValue(value, kChipSize, false);
}

Sprite ChipIcon(int64_t value) {
    return ChipSet::SpriteOfValue(value, kChipSize, true);
}

Button& ActionButton(UiKit& app, Node& parent, std::string_view label, int fontSize) {
    Button& button = parent.Add<Button>(label);
    button.SetSprite(ActionSprite());
    button.SetTints({.highlighted{1.1f, 1.1f, 1.1f}, .pressed{0.72f, 0.72f, 0.72f}, .disabled{0.5f, 0.5f, 0.52f}});
    button.OnClick([] { Sfx::Play(Sfx::Kind::Click, 0.7f); });
    Stretch(app.T(button, "Label", fontSize, Align::Center, kWhite, FontStyle::Bold), {.bottom = 6}).SetText(label);
    return button;
}

Image& FramePanel(UiKit& app, Node& parent, std::string_view name) {
    return app.Img(parent, name, Frame());
}

Label& WithShadow(Label& text) {
    return text.SetShadow(kBlack.WithAlpha(0.75f), {0, -3});
}

Tag MakeTag(UiKit& app, Node& parent, std::string_view name) {
    Image& root = FramePanel(app, parent, name);
    return {root, app.Img(root, "Chip", kWhite), app.T(root, "Text", 34, Align::Left, kWhite, FontStyle::Bold)};
}

float TagWidth(int64_t amount) {
    // Allows 21 per character and 80 for the margins and chip: "1.5K" makes 164. `SetTag` relies
    // on this split, with the text then spanning 16 to 110 and the chip 118 to 154.
    return 21.f * Count(Short(amount)) + 80;
}

void SetTag(const Tag& tag, int64_t amount, float centerX, float centerY) {
    tag.Root->SetActive(amount > 0);
    if (amount <= 0) return;

    const float width = TagWidth(amount);
    // The chip and text are children of the root, so their rectangles are relative to the tag and
    // hiding the root hides them too.
    Place(*tag.Root, {centerX - width / 2, centerY - kTagHeight / 2, width, kTagHeight});
    Place(*tag.Text, {16, 0, width - 70, kTagHeight}).SetText(Short(amount));
    Place(*tag.Chip, {width - 46, 8, 36, 36}).SetSprite(ChipSprite(amount));
}

}  // namespace Devaze::Game::CasinoUi
