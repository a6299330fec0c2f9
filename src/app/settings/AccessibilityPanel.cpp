/*
 * Lays out the readability settings beside a small preview of the deck and two help buttons.
 * SettingRows reads, shows and stores the choices; the four-colour switch alone goes through a
 * method of this panel, because the preview has to follow it. OnOpen brings both the rows and the
 * preview up to date, since the settings are shared with the rest of the app.
 */
#include "app/settings/AccessibilityPanel.h"

namespace Devaze::Game {
namespace {

// One card of each suit, so that the preview shows all the colours of the deck. The list needs as
// many codes as _preview has cards.
constexpr std::array kPreviewCodes{"Ks", "Ah", "Qd", "Jc"};

// Rows are 98 high and 108 apart, which leaves a gap of 10. The seventh starts at 130 + 6 * 108 =
// 778 and ends at 876.
constexpr SettingRows::Layout kRows{.first{820, 130, 1020, 98},
                                    .step = 108,
                                    .title{{28, 8, 700, 48}, 34},
                                    .subtitle{{28, 58, 720, 40}, 24},
                                    .button{{790, 9, 210, 80}, 28}};

}  // namespace

AccessibilityPanel::AccessibilityPanel(UiKit& app, std::function<void()> openTutorial,
                                       std::function<void()> openRankings)
    : OverlayOf(app, "AccessibilityPanel", "ACESSIBILIDADE E AJUDA", Lux::GoldLight), _rows(app, Stage, kRows) {
    BuildPreview();

    Image& help = Place(App.Card(Stage, "Help"), {80, 490, 700, 280});
    Place(App.T(help, "Sub", 28, Align::Left, Lux::Gold), {30, 14, 640, 40}).SetText("AJUDA");
    AddHelpButton(help, "Rever o tutorial", 70, std::move(openTutorial));
    AddHelpButton(help, "Ranking das mãos", 170, std::move(openRankings));

    Place(App.T(Stage, "Sub", 24, Align::UpperLeft, kWhite.WithAlpha(0.55f)), {90, 790, 680, 150})
        .SetWrap()
        .SetText("O tamanho do texto vale nas telas que você abrir depois; reabra o app para aplicar em tudo.");
    BuildRows();
}

void AccessibilityPanel::BuildPreview() {
    Image& card = Place(App.Card(Stage, "Preview"), {80, 130, 700, 330});
    Place(App.T(card, "Sub", 28, Align::Center, Lux::Gold), {0, 14, 700, 40}).SetText("PRÉVIA DO BARALHO");
    for (int i = 0; i < Count(_preview); ++i) {
        _preview[i] = CardUi::Create(card, "", 128);  // the faces are painted when the panel opens
        // The centres lie at 100, 266, 432 and 598, which leaves nearly equal margins in a card
        // 700 wide.
        CardUi::PlaceCenter(_preview[i], 100 + 166.f * i, 200);
    }
}

void AccessibilityPanel::AddHelpButton(Node& card, std::string_view label, float y, std::function<void()> open) {
    // Two handlers on one button: this panel closes, and the help screen opens in its place.
    Place(App.Btn(card, label, kBlue, 32), {30, y, 640, 84}).OnClick([this] { Close(); }).OnClick(std::move(open));
}

void AccessibilityPanel::BuildRows() {
    _rows.AddRow("Baralho de 4 cores", "Paus verdes, ouros azuis, copas vermelhas, espadas pretas",
                 Choice::Switch(Settings::FourColor, [this](bool on) { SetFourColor(on); }));
    _rows.AddRow("Modo para daltônicos", "Azul e laranja no lugar de verde e vermelho",
                 Choice::Switch(Settings::ColorBlind));
    _rows.AddRow("Tamanho do texto", "Aumenta as letras das telas e da mesa",
                 Choice::Steps(Settings::TextSize,
                               {{"NORMAL", kSwitchOff}, {"GRANDE", kSwitchOn}, {"MUITO GRANDE", kSwitchOn, 22.f / 28}}),
                 "Tamanho");
    _rows.AddRow("Vibração", "Vibra quando chega a sua vez (celular)", Choice::Switch(Settings::Vibration));
    _rows.AddRow("Confirmar all-in", "Pergunta antes de apostar todas as fichas",
                 Choice::Switch(Settings::ConfirmAllIn));
    _rows.AddRow("Dica na mesa", R"(Avisa o que ajuda: "Você tem flush draw: 9 cartas ajudam")",
                 Choice::Switch(Settings::ContextHints));
    _rows.AddRow("Guia de mãos", "Marca em amarelo a melhor combinação", Choice::Switch(Settings::Help));
}

void AccessibilityPanel::OnOpen() {
    _rows.Refresh();
    // The cards were created without faces, and this is what first paints them. Later openings
    // repaint them in case the deck's colours were changed elsewhere.
    RefreshPreview();
}

void AccessibilityPanel::SetFourColor(bool on) {
    Settings::FourColor.Set(on);
    // Stands between storing and repainting: the setting must be new before any face is made
    // again, and faces kept from before would still have the old colours.
    CardUi::ClearCache();
    RefreshPreview();
}

void AccessibilityPanel::RefreshPreview() {
    for (int i = 0; i < Count(_preview); ++i) CardUi::Set(_preview[i], kPreviewCodes[i]);
}

}  // namespace Devaze::Game
