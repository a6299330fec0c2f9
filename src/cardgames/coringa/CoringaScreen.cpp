/*
 * Joins the match, takes in the server's views and sends the player's moves. EnterDirect resets
 * the screen and subscribes OnState, which stores each view and renders it. Taps only send a
 * request; the hand and the pile change when a later view arrives. A move may take several taps,
 * so _pickIndex and _lastArmed keep its parts until SendPlay, and Lock holds back a second move
 * sent too soon.
 */
#include "cardgames/coringa/CoringaScreen.h"

#include "cardgames/CoringaCardUi.h"
#include "cardgames/coringa/CoringaTable.h"
#include "cardgames/coringa/CoringaTexts.h"
#include "net/PokerClient.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr MatchGame kCoringa{
    .holds = &PokerClient::HasCoringaMatch,
    .rejoin = &PokerClient::RejoinCoringaAsync,
    .forget = &PokerClient::ForgetCoringaMatch,
    .leave = &PokerClient::LeaveCoringaAsync,
    .react = &PokerClient::SendCoringaReactionAsync,
    .joinFailureLog = "Falha ao entrar na mesa de coringa: ",
    .reconnectingHint = "Reconectando à partida...",
    .goneReason = "A partida terminou.",
};

}  // namespace

CoringaScreen::CoringaScreen(UiKit& app, Page page, std::function<void()> onExit)
    : CardGameScreen(app, page, std::move(onExit), kCoringa) {
    Build();
}

// Defined here because the header merely declares CoringaTable, and destroying the unique_ptr
// needs the whole type.
CoringaScreen::~CoringaScreen() = default;

int CoringaScreen::SlotOf(const CoringaViewDto& view, int seat) {
    const int place = Rel(view, seat);
    // With four seats the place is the slot itself. Three seats leave the top empty: place 1 goes
    // left and place 2 right.
    if (place == 0 || TableSize(view) == kSlots) return place;
    if (TableSize(view) == 2) return Top;
    return place == 1 ? Left : Right;
}

void CoringaScreen::EnterDirect(std::shared_ptr<PokerClient> client, int players, int stake) {
    _stake = std::max(stake, 0);
    _players = players == 2 || players == 3 ? players : 4;
    ResetScreen();
    ShowTerms(_stake, PrizeFor(_stake, _players));
    Wait.ShowJoining();

    // Reads the size and the stake when it is called, not when it is made.
    const auto join = [this](PokerClient& net) { return net.JoinCoringaAsync(_players, _stake); };
    OpenMatch(client, StakedVisit(join, _stake, "Não foi possível entrar na partida. Confira a conexão."),
              client->CoringaStateReceived,
              [this](const CoringaViewDto& view, bool resynced) { OnState(view, resynced); });
}

void CoringaScreen::ResetScreen() {
    // Stops the routines before the state and nodes they work on are cleared.
    Animations.StopAll();
    _view = {};
    _signature.clear();
    _lastArmed = false;
    _lastLogN = _activeSlot = -1;

    ShowEmptyTable();
    ClosePicker();
    // Relies on the view emptied above: without a game, the three action buttons are hidden.
    UpdateButtons();
    _table->Clear();
    _confetti->DestroyChildren();
    _timer->SetText("");
    _banner.Hide();
    // A pop stopped halfway would otherwise leave the status at an odd size.
    for (const SlotUi& slot : Slots) slot.Header.Status->SetScale(1);
}

void CoringaScreen::PlayAgain() {
    LeaveMatch();
    EnterDirect(Session.Client(), _players, _stake);
}

void CoringaScreen::Tick() {
    _table->Bob();
    // Swings between 0.95 and 1.05 about every 1.26 seconds. The other rings are set back to 1.
    const auto pulse = static_cast<float>(1 + 0.05 * std::sin(5 * Clock::Now()));
    for (int slot = 0; slot < kSlots; ++slot) Slots[slot].Header.Ring->SetScale(slot == _activeSlot ? pulse : 1);
    CardGameScreen::Tick();
}

void CoringaScreen::OnState(const CoringaViewDto& view, bool resynced) {
    // In another hand the picker's index would name another card.
    const bool sameHand = CoringaTexts::HandKey(view.game) == CoringaTexts::HandKey(_view.game);
    if (!sameHand || !CoringaTexts::IsMyTurn(view)) ClosePicker();

    // After a resync the table is redrawn without motion, and the latest move counts as already
    // announced.
    if (resynced) {
        _signature.clear();
        _lastLogN = view.game.log.n;
    }
    _view = view;
    Render(!resynced);
}

void CoringaScreen::PlayCard(int index) {
    const CoringaCardDto* card = ItemAt(_view.game.myHand, index);
    if (!card || !Lock.IsOver()) return;
    // Noted at the tap, even for a joker whose colour is still to come, so that the flight can
    // start from where the card lay.
    _table->NotePlayFrom(index);
    if (!CoringaCardUi::IsWild(*card)) return SendPlay(index, 0);
    _pickIndex = index;
    _picker.ShowInFront();
}

void CoringaScreen::ChooseColor(int color) {
    if (_pickIndex >= 0) SendPlay(_pickIndex, color);
    // Closes even if the lock refused the play; the joker must then be tapped again.
    ClosePicker();
}

void CoringaScreen::ClosePicker() {
    _picker.Hide();
    _pickIndex = -1;
}

void CoringaScreen::SendPlay(int index, int color) {
    // Tested before _lastArmed is used up, so a refused play leaves the button armed.
    if (!Lock.Take(kMoveLock)) return;
    Sfx::Play(Sfx::Kind::Deal, 0.6f);
    Net().CoringaPlayAsync(index, color, std::exchange(_lastArmed, false));
}

void CoringaScreen::SendSimple(std::string_view type) {
    if (Lock.Take(kMoveLock)) Net().CoringaActionAsync(type);
}

void CoringaScreen::ToggleLast() {
    _lastArmed = !_lastArmed;
    _signature.clear();
    Render(true);
}

}  // namespace Devaze::Game
