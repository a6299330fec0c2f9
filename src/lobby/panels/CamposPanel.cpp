/*
 * Lists the table presets as a scrolling grid of cards and enters the chosen one. Opening the
 * panel rebuilds the cards and then refreshes them. A tap on an unlocked card stores its id
 * through Campos and refreshes the badges, the info line and the play button. The choice therefore
 * lives outside the panel, and both Refresh and OnPlay read it back.
 */
#include "lobby/panels/CamposPanel.h"

#include "lobby/StakeTexts.h"
#include "platform/core/Text.h"
#include "ui/kit/MenuFx.h"

namespace Devaze::Game {
namespace {

constexpr float GapX = 40, GapY = 30;
// One grid step is 580 by 360. Three columns end at 10 + 2 * 580 + 540 = 1710, just inside the
// list's width of 1720.
constexpr Vec2 kCardStep{CampoCard::CardW + GapX, CampoCard::CardH + GapY};
constexpr int kColumns = 3;

std::string StakesText(const Campo& campo) {
    const std::string price = PageStyle::Chips(campo.BuyIn);
    if (campo.Torneio) return "Torneio · inscrição " + price;
    return "Blinds " + BlindsText(campo.SmallBlind, campo.BigBlind) + " · buy-in " + price;
}

}  // namespace

CamposPanel::CamposPanel(LobbyRoot& app) : OverlayOf(app, "CamposPanel", "ESCOLHA SUA MESA", Lux::GoldLight) {
    Place(App.T(Stage, "Sub", 26, Align::Center, Lux::Muted), {0, 100, StageW, 38})
        .SetText("Toque num campo liberado para escolher. O botão JOGAR leva você direto para ele.");
    _list = ScrollList(Stage, {100, 150, 1720, 790});
    _empty = Place(App.T(Stage, "Sub", 30, Align::Center, Lux::Muted), {360, 480, 1200, 80});
    _empty->SetText("Nenhum campo disponível agora.");

    Place(*CloseButton, {100, 972, 340, 84});
    _info = Place(App.T(Stage, "Sub", 28, Align::Center, kWhite), {470, 962, 850, 100}).SetWrap();
    _play = Place(App.Btn(Stage, "JOGAR", kAmber, 40), {1360, 962, 460, 100}).OnClick([this] { OnPlay(); });
    SetDisplay(_play->Caption(), 40).SetColor(Lux::GoldInk);
    Stage->Attach<MenuFx::FadeSlideIn>();
}

void CamposPanel::OnOpen() {
    // What the picker shows as chosen stays chosen, also when it stands in for a stored preset that is locked.
    if (const auto chosen = LobbyRoot::CampoEscolhido()) Campos::SetSelecionado(chosen->Id);
    Rebuild();
    Refresh();
}

void CamposPanel::Rebuild() {
    _list.Clear();
    _views.clear();
    for (const Campo& campo : Campos::Todos()) {
        // The number of cards so far is the index of the next one, and both divisions are on
        // integers: index 4 lands in column 1, row 1, at (590, 360).
        const Vec2 cell(Count(_views) % kColumns, Count(_views) / kColumns);
        // The tap closure keeps its own copy of the preset, since the loop's reference ends with
        // the loop.
        _views.emplace_back(App, _list.Content, campo, cell * kCardStep + Vec2(10, 0), [this, campo] { OnTap(campo); });
    }
    _empty->SetActive(_views.empty());
    // Rounds up so that a partly filled row gets its full height: 7 cards need 3 rows, and none
    // need 0.
    const int rows = (Count(_views) + kColumns - 1) / kColumns;
    _list.SetHeight(rows * kCardStep.y, true);
}

void CamposPanel::Refresh() {
    const std::string selectedId = Campos::Selecionado();
    for (const CampoCard& card : _views) card.Refresh(selectedId);

    const std::optional<Campo> chosen = LobbyRoot::CampoEscolhido();
    // A balance equal to the buy-in is enough.
    const bool affordable = chosen && App.ChipsNow() >= chosen->BuyIn;
    _play->SetEnabled(affordable);
    if (affordable) {
        _info->SetText(chosen->Nome + "\n" + StakesText(*chosen)).SetColor(kWhite);
    } else if (chosen) {
        _info->SetText(chosen->Nome + "\nFichas insuficientes para este campo").SetColor(Lux::Ruby);
    } else {
        _info->SetText("Escolha um campo liberado");
    }
}

void CamposPanel::OnTap(const Campo& campo) {
    if (!campo.Liberado) return App.ShowToast("Bloqueado: " + Text::Or(campo.RegraDesbloqueio, "ainda não liberado"));
    Campos::SetSelecionado(campo.Id);
    // Refresh rather than Rebuild, which would clear the cards while the tap of one of them is
    // still running.
    Refresh();
    App.UpdateMenu();  // the home page's play button names the preset that it enters
}

void CamposPanel::OnPlay() {
    // Reads the choice anew; whether the player can afford it was settled by Refresh when it set
    // the button.
    const std::optional<Campo> chosen = LobbyRoot::CampoEscolhido();
    if (!chosen) return;
    Close();
    App.EnterCampo(*chosen);
}

}  // namespace Devaze::Game
