/*
 * Builds the screen of statistics, recent hands and sessions, and loads its data. Each opening
 * shows the loading state and starts Load, which keeps the history in _data and fills the tiles
 * and the list from it. A change of tab rebuilds the list from _data without asking the server
 * again. A click on a hand leads to OpenReplay, which fetches that hand and passes it to the
 * replay lying over the same stage.
 */
#include "social/hands/HandsPanel.h"

#include "platform/core/Text.h"
#include "social/hands/Replay.h"
#include "ui/Formats.h"

namespace Devaze::Game {

HandsPanel::HandsPanel(SocialRoot& app) : OverlayOf(app, "HandsPanel", "MINHAS MÃOS", Lux::GoldLight) {
    BuildTiles();

    Node& pots = Place(App.Card(Stage, "BigPots"), {80, 584, 566, 250});
    Place(App.T(pots, "Heading", 28, Align::Left, Lux::Gold), {24, 12, 520, 40}).SetText("MAIORES POTES");
    _bigPots = Place(App.T(pots, "Lines", 28, Align::UpperLeft, kWhite.WithAlpha(0.85f)), {24, 60, 520, 180});
    Place(App.T(Stage, "Note", 24, Align::UpperLeft, kWhite.WithAlpha(0.5f)), {80, 850, 566, 100})
        .SetWrap()
        .SetText("Estatísticas das últimas 30 mãos. Mesas privadas só aparecem aqui, sem contar XP.");

    _tabs = TabStrip(App, Stage, {"ÚLTIMAS MÃOS", "SESSÕES"}, {{690, 130, 300, 64}, 312, 30},
                     [this](int tab) { SetTab(tab); });
    _tabs[TabSessions].SetSize({240, 64});
    _list = ScrollList(Stage, {690, 210, 1150, 740});
    _empty = Place(App.T(Stage, "Empty", 32, Align::Center, kWhite.WithAlpha(0.55f)), {690, 420, 1150, 120}).SetWrap();
    _replay = std::make_unique<Replay>(App, Stage);

    _accountReset = App.AccountReset.Subscribe([this] {
        // The data goes first, so that a change of tab after the reset cannot bring back rows of
        // the former account.
        _data.reset();
        ShowLoading();
    });
}

// Defined here because Replay is complete only in the sources, not in the header.
HandsPanel::~HandsPanel() = default;

void HandsPanel::BuildTiles() {
    constexpr std::array kLabels{
        "VPIP", "PFR", "Lucro total", "Lucro médio por sessão", "Melhor mão", "Mãos no histórico"};
    for (int i = 0; i < Count(kLabels); ++i) {
        Node& tile =
            Place(App.Card(Stage, "Stat" + std::to_string(i)), {80 + i % 2 * 290, 130 + i / 2 * 150, 276, 136});
        _statValue[i] = Place(App.T(tile, "Value", 42, Align::Center, PageStyle::Gold), {8, 14, 260, 64});
        Place(App.T(tile, "Label", 24, Align::Center, kWhite.WithAlpha(0.65f)), {8, 86, 260, 40}).SetText(kLabels[i]);
    }
}

void HandsPanel::OnOpen() {
    ShowLoading();
    Load();
}

void HandsPanel::OnClose() {
    _replay->Hide();
}

void HandsPanel::Tick() {
    _replay->Tick();
}

void HandsPanel::ShowLoading() {
    // Goes back to the hands tab without SetTab, which would build rows from any data still held.
    _tab = TabHands;
    _tabs.Light(_tab);
    _replay->Hide();
    _empty->SetText("Carregando...");
    _list.Clear();
    for (Label& value : _statValue) value.SetText("-").SetColor(PageStyle::Gold);
    _bigPots->SetText("");
}

Task<> HandsPanel::Load() {
    const ServerCall call = App.BeginCall();
    if (!call) co_return;
    const auto history = co_await call.Ask(call->GetHandHistoryAsync(), "Falha ao carregar o histórico: ");
    if (!history) {
        _empty->SetText("Não foi possível carregar agora");
        co_return;
    }
    // Stored before the lists are built, since SetTab reads it later. BuildList also replaces the
    // loading text in _empty.
    _data = *history;
    BuildStats(_data->stats);
    BuildList(*_data);
}

void HandsPanel::SetTab(int tab) {
    _tab = tab;
    _tabs.Light(_tab);
    // Before the first load there is nothing to build. The choice is kept in _tab, and Load builds
    // the list for it.
    if (_data) BuildList(*_data);
}

Task<> HandsPanel::OpenReplay(std::string id) {
    // Passes _busy, unlike Load, so that a second click does not fetch another hand while one is
    // on its way.
    const ServerCall call = App.BeginCall(_busy);
    if (!call) co_return;
    const auto reply = co_await call.Ask(call->GetHandAsync(id), "Falha ao abrir a mão: ");
    if (!reply) {
        App.ShowToast("Não foi possível abrir a mão agora");
    } else if (reply->ok && reply->hand) {
        _replay->Show(*reply->hand, reply->analysis.value_or(HandAnalysisDto{}));
    } else {
        // The server answered but gave no hand; its own reason is preferred to the general text.
        App.ShowToast(Text::Or(reply->error, "Não foi possível abrir a mão"));
    }
}

}  // namespace Devaze::Game
