/*
 * Runs one table at a time: `Enter` binds a client and shows the canvas and the view, `Exit`
 * unbinds and hides them. Each state from the client goes to `OnState`, which replaces `_state`
 * and draws from it, while the playing controls only send requests to the client. Leaving, or a
 * match that is gone, only raises `LeaveRequested`; the table stays up until `Exit`.
 */
#include "table/TableScene.h"

#include "net/PokerClient.h"
#include "platform/core/Text.h"
#include "platform/host/Device.h"
#include "table/hands/ContextHints.h"
#include "table/hud/TableCanvas.h"
#include "table/view/TableView.h"
#include "ui/Settings.h"

namespace Devaze::Game {

// The canvas is needed first because the view takes its dealer. `Exit` at the end starts the scene
// hidden and without a client.
TableScene::TableScene(UiKit& kit)
    : _canvas(std::make_unique<TableCanvas>(kit)), _view(std::make_unique<TableView>(_canvas->Dealer)) {
    ConnectControls();
    ConnectChat();
    _canvas->Root.OnTick([this] { Tick(); });
    Exit();
}

TableScene::~TableScene() = default;

void TableScene::ConnectControls() {
    TableCanvas& canvas = *_canvas;
    canvas.Top.LeaveBtn->OnClick([this] { OnLeaveClicked(); });
    canvas.Top.HelpBtn->OnClick([this] { ToggleHelp(); });
    canvas.Top.RankBtn->OnClick([this] { RankingsRequested.Raise(); });
    canvas.Top.InviteBtn->OnClick([this] { CopyInviteCode(); });
    canvas.Watch.SitBtn->OnClick([this] { SitDown(); });

    // The controls can be reached only while the table is shown, and it is shown only with a client.
    canvas.Top.Reacted.Add([this](const std::string& id) { _net->SendReactionAsync(id); });
    canvas.Actions.Acted.Add([this](const ActionDto& action) { _net->SendActionAsync(action); });
    canvas.Rebuys.RebuyBtn->OnClick([this] { _net->SendRebuyAsync(); });
    canvas.Rebuys.AddonBtn->OnClick([this] { _net->SendAddonAsync(); });

    const auto leave = [this] { LeaveRequested.Raise(); };
    canvas.LeaveConfirm.Confirmed.Add(leave);
    for (const Ref<Button>& button : {canvas.Watch.LeaveBtn, canvas.Result.MenuBtn, canvas.Challenge.MenuBtn}) {
        button->OnClick(leave);
    }
    for (Event<>* joy : {&_view->Won, &canvas.Spin.Celebrated, &canvas.Result.Celebrated}) {
        joy->Add([this] { Celebrate(); });
    }
}

void TableScene::Enter(std::shared_ptr<PokerClient> client) {
    // Ends the visit before, so its subscriptions are gone by the time the table is cleared and
    // the new client is listened to.
    Exit();
    ResetTable();
    _net = std::move(client);
    Listen(*_net);
    _canvas->Chat.Attach(_net, false);
    _view->SetShown(true);
    _canvas->Root.Show();
}

void TableScene::Listen(PokerClient& client) {
    const auto showBriefly = [this](const std::string& text) { ShowStatus(text, 4); };
    _handlers += client.StateReceived.Subscribe([this](const TableViewDto& view) { OnState(view); });
    _handlers += client.ErrorReceived.Subscribe(showBriefly);
    _handlers += client.StatusChanged.Subscribe(showBriefly);
    _handlers += client.ReactionReceived.Subscribe([this](const ReactionDto& reaction) { HandleReaction(reaction); });
    _handlers += client.ConnectionLost.Subscribe([this] { ShowStatus("Reconectando...", 60); });
    _handlers += client.Resynced.Subscribe([this] { HandleResynced(); });
    _handlers += client.MatchGone.Subscribe([this](const std::string& reason) { HandleMatchGone(reason); });
}

// Raising `_stay` tells a `SitDown` still waiting that its visit is over. `_state` and
// `_goneReason` are left for `ResetTable`, so `Tournament` and `TakeGoneReason` still answer after
// the table is hidden.
void TableScene::Exit() {
    ++_stay;
    _handlers.Clear();
    _net.reset();
    _canvas->Chat.Detach();
    _canvas->Root.Hide();
    _view->SetShown(false);
}

bool TableScene::IsShown() const {
    return _canvas->Root.IsActive();
}

const TournamentViewDto* TableScene::Tournament() const {
    return _state ? _state->Tournament() : nullptr;
}

std::string TableScene::TakeGoneReason() {
    return std::exchange(_goneReason, {});
}

void TableScene::ResetTable() {
    _state.reset();
    _goneReason.clear();
    _momentSeen.clear();
    _tapStart.reset();
    _view->Reset();
    _canvas->Reset();
    _canvas->Top.RefreshHelpButton(Settings::Help());
    ShowStatus("Entrando na mesa...", 30);
}

void TableScene::Tick() {
    _view->Tick();
    _canvas->Tick(_state.get());
    DetectSeatTap();
}

void TableScene::OnState(const TableViewDto& view) {
    // Set first, since `ApplyHelper`, `UpdateContextHint` and `MomentEffects` read `_state` and
    // not `view`.
    _state = std::make_unique<const TableState>(view, _net->UserId());
    _view->Draw(*_state);
    ApplyHelper();
    UpdateContextHint();
    MomentEffects();
    _canvas->Draw(*_state);
    _canvas->Top.InviteBtn->SetActive(!_net->PrivateCode.empty());
}

// Once the hand is complete this highlights the player of the first payout, with help on or off,
// provided the board has at least three cards. Before that it highlights the player's own live
// hand, only with help on. `ToggleHelp` may call it before the first state, hence the null test.
// The other cases pass on an empty name.
void TableScene::ApplyHelper() {
    _view->ClearHighlight();
    if (!_state) return;

    const TableViewDto& view = _state->View;
    std::string handName;
    if (_state->IsComplete()) {
        const PlayerViewDto* winner = view.payouts.empty() ? nullptr : _state->Player(view.payouts.front().userId);
        if (winner && Count(view.board) > 2) _view->Highlight(*_state, *winner);
    } else if (const PlayerViewDto* me = _state->Me(); Settings::Help() && me && IsLive(*me)) {
        handName = _view->Highlight(*_state, *me);
    }
    _canvas->Notices.SetHandName(handName);
}

void TableScene::UpdateContextHint() {
    const PlayerViewDto* me = _state->Me();
    const bool playing = !_state->View.phase.empty() && !_state->IsComplete() && me && IsLive(*me);
    const bool wanted = Settings::ContextHints() && playing && _state->CanEvaluate(*me);
    _canvas->Notices.SetContextHint(wanted ? ContextHints::Describe(me->hole, _state->View.board) : "");
}

// Plays once for a finished hand, even if its state comes again: a pot of 1200 on As, Kd, 7h gives
// the key "1200|As,Kd,7h", and an equal key returns early. An unfinished state clears the key, so
// a later hand with the same pot and board plays again.
void TableScene::MomentEffects() {
    const TableViewDto& view = _state->View;
    if (!_state->IsComplete()) return _momentSeen.clear();
    if (!view.bigPot && !view.cooler) return;

    const std::string key = std::to_string(view.pot) + "|" + Text::Join(view.board, ",");
    if (std::exchange(_momentSeen, key) == key) return;

    // A cooler takes the message even when the pot is big too; the coins below still follow
    // `bigPot`.
    if (view.cooler) {
        ShowStatus("COOLER! Mão muito forte contra uma ainda mais forte", 4.5f);
        Sfx::Play(Sfx::Kind::AllIn, 0.9f, 0.8f);
    } else {
        ShowStatus("POTE GRANDE!", 4);
        Sfx::Play(Sfx::Kind::Coins, 0.9f);
    }
    if (view.bigPot && _state->HasPayout(_state->MyId)) Celebrate();
}

void TableScene::Celebrate() {
    _canvas->Coins.CoinBurst(_view->HeroOnScreen());
}

void TableScene::ShowStatus(std::string_view text, float seconds) {
    _canvas->Notices.ShowStatus(text, seconds);
}

void TableScene::HandleResynced() {
    _view->Resync();
    _canvas->Actions.Resync();
    ShowStatus("Conexão restabelecida", 2.5f);
}

void TableScene::HandleMatchGone(const std::string& reason) {
    // Stored before the event, so that its listeners can already take it.
    _goneReason = Text::Or(reason, "A mesa não existe mais.");
    LeaveRequested.Raise();
}

void TableScene::OnLeaveClicked() {
    const TournamentViewDto* tournament = Tournament();
    // Asks first only in a running tournament while `myPlace` is 0; without a tournament, or with
    // a place, the request to leave goes out at once.
    if (tournament && tournament->phase == "running" && tournament->myPlace == 0) {
        _canvas->LeaveConfirm.Show();
    } else {
        LeaveRequested.Raise();
    }
}

void TableScene::ToggleHelp() {
    // Saved first, since `ApplyHelper` reads the setting to highlight or clear the hand at once,
    // without waiting for a new state.
    Settings::Help.Set(!Settings::Help());
    _canvas->Top.RefreshHelpButton(Settings::Help());
    ApplyHelper();
}

void TableScene::CopyInviteCode() {
    const std::string& code = _net->PrivateCode;
    if (code.empty()) return;
    Device::Current().SetClipboard(code);
    ShowStatus("Código da mesa " + code + " copiado! Mande para os amigos.", 5);
}

}  // namespace Devaze::Game
