/*
 * Lists the Omaha stakes in a fixed set of rows and enters the table of the tapped one. The rows
 * are built once, and Show fills or hides them from _tiers after each change of that list. Buttons
 * know just their row index, which Play looks up in _tiers at the time of the tap.
 */
#include "lobby/panels/OmahaPanel.h"

#include "lobby/StakeTexts.h"

namespace Devaze::Game {
namespace {

// Rows start every 164 units from 128, so the third ends at 606 and three fit above the status
// label at 660.
constexpr float RowH = 150, RowGap = 14;

}  // namespace

OmahaPanel::OmahaPanel(LobbyRoot& app) : PollingPanel(app, "OmahaPanel", "OMAHA  ·  POT-LIMIT", Omaha::kPollSeconds) {
    Image& card = Place(App.Card(Stage, "Omaha", true), {160, 130, 1600, 760});
    Place(App.T(card, "Sub", 28, Align::Center, kWhite.WithAlpha(0.82f)), {50, 18, 1500, 96})
        .SetWrap()
        .SetBestFit(18, 28)
        .SetText(
            "Você recebe 4 cartas e precisa usar exatamente 2 delas com 3 da mesa. A aposta máxima é o tamanho do "
            "pote. Mesas com bots, sem torneio.");
    for (int i = 0; i < Count(_rows); ++i) _rows[i] = BuildRow(card, i);
    _status = Place(App.T(card, "Sub", 28, Align::Center, Lux::Muted), {50, 660, 1500, 60}).SetWrap();
}

OmahaPanel::Row OmahaPanel::BuildRow(Node& card, int index) {
    Image& well =
        Place(App.Well(card, "OmahaRow" + std::to_string(index)), {50, 128 + index * (RowH + RowGap), 1500, RowH});
    // The initializers follow the order of the fields in Row. The button is not kept, as hiding
    // the well hides it too.
    Row row{
        well,
        Place(App.T(well, "Name", 44, Align::Left, Lux::GoldLight), {36, 12, 760, 62}).SetWrap().SetBestFit(24, 44),
        Place(App.T(well, "Sub", 30, Align::Left, kWhite), {36, 78, 760, 54}).SetWrap().SetBestFit(18, 30),
        Place(App.T(well, "Value", 38, Align::Right, Lux::Mint), {800, 20, 360, 110}).SetWrap().SetBestFit(20, 38),
    };
    Button& play = Place(App.Btn(well, "JOGAR", kAmber, 40), {1190, 28, 280, 94});
    play.OnClick([this, index] { Play(index); }).Caption().SetColor(Lux::GoldInk);
    return row;
}

void OmahaPanel::ShowLoading() {
    _tiers.clear();
    // Runs before the loading text is set, because with no tiers it hides the rows and writes that
    // no table is available.
    Show();
    _status->SetText(kLoading);
}

Task<> OmahaPanel::Load() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;

    const auto tiers = co_await Omaha::FetchTiers(&call);
    // The panel may have been closed during the wait, and the reply is then dropped.
    if (!IsOpen()) co_return;
    if (tiers) {
        _tiers = *tiers;
        // A failed request leaves rows from an earlier reply in place, and the error appears only
        // when there are none. A successful but empty reply is no error and gets the text from
        // Show.
        Show();
    } else if (_tiers.empty()) {
        _status->SetText("Não foi possível carregar agora. Tente de novo em instantes.").SetColor(ExtraFmt::Bad());
    }
}

void OmahaPanel::Show() {
    // Sets the color again to undo that of an earlier error.
    _status->SetColor(Lux::Muted)
        .SetText(_tiers.empty() ? "Nenhuma mesa de Omaha disponível agora."
                                : "Escolha o nível. O buy-in sai da sua carteira e volta ao sair da mesa.");
    for (int i = 0; i < Count(_rows); ++i) {
        const Row& row = _rows[i];
        // Tiers beyond the last row are not shown, and rows beyond the last tier are hidden.
        const OmahaTierDto* tier = ItemAt(_tiers, i);
        row.well->SetActive(tier != nullptr);
        if (!tier) continue;

        row.name->SetText(tier->name);
        row.info->SetText("Blinds " + BlindsText(tier->smallBlind, tier->bigBlind) + "  ·  " +
                          (tier->players <= 0 ? "mesa livre" : PlayerCount(tier->players)));
        row.buyIn->SetText("Buy-in\n" + PageStyle::Chips(tier->buyIn));
    }
}

void OmahaPanel::Play(int index) {
    const OmahaTierDto* tier = ItemAt(_tiers, index);
    if (!tier) return;
    Close();
    Omaha::Enter(App, tier->id);
}

}  // namespace Devaze::Game
