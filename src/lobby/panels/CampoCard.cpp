/*
 * Builds one table preset as a tappable card, with a picture of the felt and chips on the left and
 * the figures and description around it. The constructor lays out everything that depends on the
 * preset alone, dimmed if it is locked. What depends on the selection, namely the panel sprite and
 * the badge text, is set by Refresh, so a new card needs a Refresh call before it is complete.
 */
#include "lobby/panels/CampoCard.h"

#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/Settings.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/ChipStyles.h"
#include "ui/catalog/FeltCatalog.h"
#include "ui/kit/MenuFx.h"

namespace Devaze::Game {
namespace {

/// Indexes of `ChipSet`.
constexpr std::array kSampleChips{2, 4, 7};

// Draws a padlock within a square of the given size. The ring comes first because the body
// overlaps its lower part: at size 40 the ring spans 0 to 32 from the top and the body 16.8 to 40.
// The ring's sprite is created on the first call and shared by later ones.
void BuildLock(const UiKit& app, Node& parent, float x, float y, float size) {
    static const Sprite ringSprite = ProcTex::Circle(64, kClear, kWhite, 8);
    Place(app.Img(parent, "LockRing", ringSprite, Lux::Gold), {x + 0.2f * size, y, 0.6f * size, 0.8f * size});
    Image& body = Place(app.Img(parent, "LockBody", Lux::Gold, true), {x, y + 0.42f * size, size, 0.58f * size});
    Place(app.Img(body, "LockHole", Lux::GoldInk, true), {0.4f * size, 0.14f * size, 0.2f * size, 0.3f * size});
}

}  // namespace

CampoCard::CampoCard(const UiKit& app, Node& parent, Campo campo, Vec2 corner, std::function<void()> onTap)
    : _campo(std::move(campo)) {
    _panel = Place(parent.Add<Button>("Campo"), {corner.x, corner.y, CardW, CardH}).OnClick(std::move(onTap));
    // Just the highlighted tint is changed, to slightly above 1, so that hovering brightens the
    // card.
    _panel->SetTints({.highlighted{1.06f, 1.06f, 1.06f}});
    _panel->Attach<MenuFx::Press>();
    BuildPreview(app);
    BuildTexts(app);
}

void CampoCard::BuildPreview(const UiKit& app) {
    const auto lit = [&](Color unlocked, Color locked) { return _campo.Liberado ? unlocked : locked; };
    // The frame sticks out 4 units on each side of the felt's box, which makes the visible border.
    Place(app.Img(_panel, "Frame", lit(Lux::GoldLine, {0.40f, 0.40f, 0.45f}), true), {22, 22, 240, 152});
    const Sprite felt = FeltCatalog::PreviewSprite(_campo.FeltId);
    Place(app.Img(_panel, "Felt", felt, lit(kWhite, {0.38f, 0.38f, 0.42f})), {26, 26, 232, 144}).SetKeepAspect();
    for (int i = 0; i < Count(kSampleChips); ++i) {
        const Sprite chip = ChipStyles::SpriteAt(_campo.EstiloFichas, kSampleChips[i], 64, false);
        // Chips are 44 wide but 34 apart, at x 152, 186 and 220, so that neighbours overlap by 10.
        Place(app.Img(_panel, "ChipSample", chip, lit(kWhite, {0.50f, 0.50f, 0.55f})), {152 + 34.f * i, 124, 44, 44});
    }
    Image& badge = Place(app.Img(_panel, "StatusBg", kBlack.WithAlpha(0.62f), true), {34, 34, 132, 32});
    _status = Stretch(app.T(badge, "Sub", 20, Align::Center, kWhite, FontStyle::Bold));
}

void CampoCard::BuildTexts(const UiKit& app) const {
    const auto lit = [&](Color unlocked) { return _campo.Liberado ? unlocked : Lux::Muted; };
    // Each figure is a small caption with its value 26 units lower; the value loses its own color
    // on a locked card.
    const auto addFigure = [&](float y, std::string_view caption, std::string_view value, Color color) {
        Place(app.T(_panel, "Sub", 22, Align::Left, Lux::Muted), {284, y, 236, 28}).SetText(caption);
        Place(app.T(_panel, "Value", 38, Align::Left, lit(color)), {284, y + 26, 236, 50}).SetText(value);
    };
    const std::string blinds = PageStyle::Compact(_campo.SmallBlind) + " / " + PageStyle::Compact(_campo.BigBlind);
    addFigure(20, _campo.Torneio ? "FORMATO" : "BLINDS", _campo.Torneio ? "TORNEIO" : blinds, Lux::GoldLight);
    addFigure(100, _campo.Torneio ? "INSCRIÇÃO" : "BUY-IN", PageStyle::Chips(_campo.BuyIn), kWhite);
    Place(app.T(_panel, "Title", 32, Align::Left, lit(kWhite), FontStyle::Bold), {24, 184, 492, 46})
        .SetText(_campo.Nome);

    // The text scale is read while the card is built, so a changed setting shows once the cards
    // are built again.
    Label& note =
        app.T(_panel, "Sub", RoundToInt(22 * Settings::TextScale()), Align::UpperLeft, Lux::GoldLight).SetWrap();
    if (_campo.Liberado) {
        Place(note, {24, 234, 492, 84}).SetColor(kWhite.WithAlpha(0.7f));
        note.SetText(Text::Or(_campo.Descricao, std::to_string(_campo.Assentos) + " lugares"));
    } else {
        BuildLock(app, _panel, 24, 240, 40);
        // The note starts at 76 to clear the padlock, which ends at 64, and is narrowed to 440 to
        // keep the right edge at 516.
        Place(note, {76, 236, 440, 80}).SetText(Text::Or(_campo.RegraDesbloqueio, "Bloqueado por enquanto"));
    }
}

void CampoCard::Refresh(const std::string& selectedId) const {
    // The stored id may belong to a locked preset, which must not look chosen.
    const bool chosen = _campo.Liberado && _campo.Id == selectedId;
    _panel->SetSprite(Lux::Panel(chosen));
    if (chosen) {
        _status->SetText("ESCOLHIDA").SetColor(Lux::GoldHi);
    } else if (_campo.Liberado) {
        _status->SetText("LIBERADA").SetColor(Lux::Mint);
    } else {
        _status->SetText("BLOQUEADA").SetColor(Lux::Ruby);
    }
}

}  // namespace Devaze::Game
