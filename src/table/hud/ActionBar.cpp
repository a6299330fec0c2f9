/*
 * Offers fold, check or call, and raise during the player's turn, and reports the choice through
 * Acted. RefreshActions either shows the turn found in the table state or ends it and displays a
 * waiting text. The stored turn tells ShowTurn whether a turn has just begun, whether it holds a
 * new decision, or whether the same one is being refreshed. Clicks go through Send, which may ask
 * about an all-in first, and end in DoSend.
 */
#include "table/hud/ActionBar.h"

#include "platform/host/Device.h"
#include "table/TableTexts.h"
#include "ui/Formats.h"
#include "ui/Settings.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

using namespace TableWidgets;

namespace {

constexpr ConfirmBox::Look kAllInQuestion{
    .name = "AllInConfirm",
    .message = "<b>Apostar tudo?</b>\nVocê vai colocar todas\nas suas fichas no pote.",
    .messageSize = 40,
    .box = {0.27f, 0.3f, 0.73f, 0.7f},
    .messageArea = {0.04f, 0.42f, 0.96f, 0.95f},
    .buttonsTop = 0.36f,
    .cancel = "Cancelar",
    .cancelColor = kNeutralButton,
    .confirm = "ALL-IN",
};

}  // namespace

ActionBar::ActionBar(const UiKit& kit, Node& parent)
    : _waitPill(TextPanel::Pill(parent, "HintPill", {0, 120, 760, 52}, 20, 30, kWhite, 14)),
      _actionPanel(Bar(MakePanel(parent, "Actions"))),
      _foldBtn(BarButton(_actionPanel, "Desistir", Lux::Metal::Ruby, 0.01f, 0.3f)),
      _callBtn(BarButton(_actionPanel, "Passar", Lux::Metal::Royal, 0.31f, 0.69f)),
      _raiseBtn(BarButton(_actionPanel, "Aumentar", Lux::Metal::Gold, 0.7f, 0.99f)),
      _raise(kit, parent),
      _allinConfirm(kit, parent, kAllInQuestion) {
    _foldBtn->OnClick([this] { Send({"fold"}); });
    _callBtn->OnClick([this] { Send({_turn && _turn->Legal.canCheck ? "check" : "call"}); });
    _raiseBtn->OnClick([this] { OnRaiseClicked(); });
    // Closing the panel raises Changed too, which puts the plain caption back.
    _raise.Changed.Add([this] {
        _raiseBtn->SetText(_raise.IsOpen() ? "Confirmar  " + PageStyle::Chips(_raise.Amount()) : "Aumentar");
    });
    // This calls DoSend because Send would ask the same question again.
    _allinConfirm.Confirmed.Add([this] { DoSend({"allin", _pendingAllInAmount}); });
}

void ActionBar::Reset() {
    SetShown(true);
    EndTurn();
    SetHint("");
}

void ActionBar::RefreshActions(const TableState& state) {
    if (const std::optional<Turn> turn = Turn::Of(state)) {
        ShowTurn(*turn, state.View.turnSecondsLeft);
    } else {
        EndTurn();
        SetHint(TableTexts::WaitText(state));
    }
}

void ActionBar::ShowTurn(const Turn& turn, int secondsLeft) {
    // Both flags compare with the previous turn, so they must be worked out before _turn is
    // replaced.
    const bool begins = !_turn;
    const bool newDecision = begins || _turn->RaiseKey != turn.RaiseKey;
    _turn = turn;

    const LegalDto& legal = turn.Legal;
    _foldBtn->SetEnabled(true);
    _callBtn->SetText(legal.canCheck ? "Passar" : "Pagar " + PageStyle::Chips(legal.toCall));
    _callBtn->SetEnabled(legal.canCheck || legal.canCall);
    _raiseBtn->SetEnabled(legal.canRaise);

    // A question or amount left from an earlier decision must not be confirmed against the new
    // one. A refresh of the same decision leaves both open.
    if (newDecision) _allinConfirm.Hide();
    if (newDecision || !turn.HasRaiseRange()) CloseRaise();
    _raise.SetTurn(turn, newDecision);
    SetHint(TableTexts::TurnText(legal, secondsLeft));

    if (begins) {
        Sfx::Play(Sfx::Kind::Turn);
        if (Settings::Vibration()) Device::Current().Vibrate();
    }
    TickTurnClock(secondsLeft);
}

void ActionBar::TickTurnClock(int secondsLeft) {
    // The state may be refreshed several times within one second, and _lastTick lets that second
    // sound once. An empty _lastTick differs from every number.
    if (secondsLeft < 1 || secondsLeft > kHurrySeconds || secondsLeft == _lastTick) return;
    _lastTick = secondsLeft;
    Sfx::Play(Sfx::Kind::Tick, 0.8f, 1 + 0.06f * (kHurrySeconds - secondsLeft));
}

void ActionBar::EndTurn() {
    _turn.reset();
    _lastTick.reset();
    _allinConfirm.Hide();
    _callBtn->SetText("Passar");
    DisableActions();
}

void ActionBar::DisableActions() {
    for (const Ref<Button>& button : {_foldBtn, _callBtn, _raiseBtn}) button->SetEnabled(false);
    CloseRaise();
}

void ActionBar::OnRaiseClicked() {
    if (!_turn || !_turn->Legal.canRaise) return;
    // With a range to choose from, the first click opens the panel and the second sends the
    // amount. Without one the first click sends at once.
    if (_raise.IsOpen() || !_turn->HasRaiseRange()) return Send(_turn->RaiseTo(_raise.Amount()));
    _raise.SetOpen(true);
    RaiseOpened.Raise();
}

void ActionBar::Send(const ActionDto& action) {
    if (action.type != "allin" || !Settings::ConfirmAllIn()) return DoSend(action);
    // Confirmed carries no value, so the amount waits here for the answer.
    _pendingAllInAmount = action.amount;
    _allinConfirm.Show();
}

void ActionBar::DoSend(const ActionDto& action) {
    // The buttons go dead before listeners run, so a second tap cannot send another action. _turn
    // is kept, so a refresh of the same turn does not replay its opening sound.
    DisableActions();
    SetHint("Enviando...");
    Acted.Raise(action);
}

}  // namespace Devaze::Game
