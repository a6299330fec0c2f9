/*
 * Runs the player's side of a blackjack table, from joining to leaving. Each state that arrives is
 * stored whole and drawn from there, and taps send requests whose effect comes back as another
 * state. The costly redraw happens only when the state's signature changes, while chips, timers
 * and tournament details are refreshed each time. The bet being put together lives only on this
 * screen until it is placed. Lock holds back taps while cards move or just after a request.
 */
#include "casino/blackjack/BlackjackScreen.h"

#include "casino/blackjack/BlackjackDealer.h"
#include "casino/blackjack/BlackjackTexts.h"
#include "net/PokerClient.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// Seconds during which further taps are ignored after a bet or a play is sent.
constexpr double kBetLock = 0.6;
constexpr double kPlayLock = 0.5;

constexpr MatchGame kBlackjack{
    .holds = &PokerClient::HasBlackjackMatch,
    .rejoin = &PokerClient::RejoinBlackjackAsync,
    .forget = &PokerClient::ForgetBlackjackMatch,
    .leave = &PokerClient::LeaveBlackjackAsync,
    .react = &PokerClient::SendBlackjackReactionAsync,
    .joinFailureLog = "Falha ao entrar na mesa de blackjack: ",
    .reconnectingHint = "Reconectando à mesa...",
    .goneReason = "A mesa não existe mais.",
    .retriesFirstJoin = true,
};

MatchVisit CashVisit(const std::string& tierId) {
    // The id is captured by value, because the join runs after this function has returned and may
    // be tried again.
    return {.join = [tierId](PokerClient& client) { return client.JoinBlackjackAsync(tierId); },
            .failureHint = "Não foi possível entrar na mesa. Você precisa de pelo menos 10 fichas e de conexão."};
}

MatchVisit TournamentVisit(const std::string& tournamentId) {
    return {.join = [tournamentId](PokerClient& client) { return client.JoinBlackjackTournamentAsync(tournamentId); },
            .failureHint =
                "Não foi possível entrar no torneio. Confira as fichas da inscrição, se ele já começou e a conexão.",
            .vanishedReason = "O torneio terminou ou a partida foi encerrada."};
}

}  // namespace

BlackjackScreen::BlackjackScreen(UiKit& app, Page page, std::function<void()> onExit)
    : MatchScreen(app, page, std::move(onExit), kBlackjack) {
    Build();
}

void BlackjackScreen::Enter(std::shared_ptr<PokerClient> client, const std::string& tierId,
                            const std::string& tournamentId) {
    // An empty tournament id means a cash table, and then the tier id is the one that counts.
    const bool cash = tournamentId.empty();
    _title->SetText(cash ? "BLACKJACK" : "TORNEIO");
    // Makes the betting phase below count as a new round, so that cards from an earlier visit are
    // forgotten.
    _lastPhase.clear();
    CalmDown();
    ApplyTable({.phase = "betting"});
    // The empty table has just left its signature behind; without this, a first real state with
    // the same signature would not be drawn.
    _signature.clear();
    // Must follow ApplyTable, which writes its own phase line.
    _phaseText->SetText("ENTRANDO NA MESA...");

    OpenMatch(client, cash ? CashVisit(tierId) : TournamentVisit(tournamentId), client->BlackjackStateReceived,
              [this](const BjTableDto& view, bool resynced) { resynced ? ApplyResynced(view) : ApplyTable(view); });
}

void BlackjackScreen::Exit() {
    _hands->ClearHandLayer();
    MatchScreen::Exit();
}

/// Ends whatever was going on, so that the next state is drawn in full.
void BlackjackScreen::CalmDown() {
    _signature.clear();
    _dealer->ResetPose();
    Lock.Clear();
    for (BlackjackSeat& seat : _seats) seat.Bubbles.Hide();
}

// Draws a state that comes after a gap without playing the missed deal: cards are put in place at
// once and stay silent.
void BlackjackScreen::ApplyResynced(const BjTableDto& view) {
    CalmDown();
    // Puts the flag back on every way out, as other casino drawings read it too.
    const ScopeExit restore([was = std::exchange(CasinoUi::Instant, true)] { CasinoUi::Instant = was; });
    ApplyTable(view);
}

void BlackjackScreen::ApplyTable(const BjTableDto& view) {
    _view = view;
    RefreshChips();
    // A redraw destroys the cards and stops their flights, so a state that only moves the clock
    // must not cause one.
    if (std::string signature = Blackjack::Signature(view); signature != _signature) {
        _signature = std::move(signature);
        Rebuild();
    }
    UpdateTimers();
    UpdateTournamentUi();
}

void BlackjackScreen::Rebuild() {
    _dealer->CancelQueued();
    // True only for the first betting state of a round. Later ones, such as when another player
    // bets, keep the chips that this player has already put together.
    if (_view.phase == "betting" && _lastPhase != "betting") {
        _dealer->ResetPose();
        _hands->ForgetCards();
        _myBet = IsAffordable(_view.lastBet) ? _view.lastBet : 0;
    }
    _lastPhase = _view.phase;
    _mode = Blackjack::ModeOf(_view);
    // Once placed, the bet in the table state replaces the local one. Relies on ModeOf giving
    // BetPlaced only when the player has a seat.
    if (_mode == Mode::BetPlaced) _myBet = Blackjack::OwnSeat(_view)->bet;

    _chipsText->SetText(PageStyle::Chips(_view.chips));
    ShowBars();
    // Uses _myBet, so it comes after the bet is settled above.
    RefreshSpots();
    // Keeps taps from acting until the cards have come to rest.
    Lock.Extend(_hands->DrawHands(_view));
}

void BlackjackScreen::ShowBars() {
    // Without a cost there is nothing to offer, so the panel stays hidden.
    const bool insuring = _mode == Mode::Insurance && _view.insuranceCost > 0;
    _betBar->SetActive(_mode == Mode::Betting);
    _placedBar->SetActive(_mode == Mode::BetPlaced);
    _actionBar->SetActive(insuring || (_mode == Mode::Player && Blackjack::OwnSeat(_view)->active >= 0));
    _insurance->SetActive(insuring);

    _placedText->SetText("Aposta de " + PageStyle::Chips(_myBet) + " feita. Aguardando os outros...");
    _insuranceText->SetText("A banca mostra um Ás.\nSeguro por " + PageStyle::Chips(_view.insuranceCost) +
                            " fichas? Paga 2 para 1 se ela tiver blackjack.");
}

void BlackjackScreen::RefreshChips() {
    for (int index = 0; index < Count(_chipButtons); ++index) {
        const int64_t value = ChipValue(index);
        Button& chip = _chipButtons[index];
        // Chips above the table's maximum are hidden, but the first stays so that the bar is never
        // empty.
        chip.SetActive(index == 0 || value <= _view.maxBet);
        if (chip.IsActive()) chip.SetText(CasinoUi::Short(value)).SetSprite(CasinoUi::ChipSprite(value));
    }
}

void BlackjackScreen::RefreshSpots() {
    for (BlackjackSeat& seat : _seats) seat.RefreshSpot(_view, _myBet);
}

void BlackjackScreen::UpdateTimers() {
    _phaseText->SetText(Blackjack::PhaseLine(_view));
    _barText->SetText(Blackjack::WaitingLine(_view));
    for (BlackjackSeat& seat : _seats) seat.UpdateHeader(_view);
}

void BlackjackScreen::UpdateTournamentUi() {
    _tournament->Update(_view);
    if (_view.IsTournament()) _title->SetText(Text::Upper(_view.tournament.name));
    // Replaces the chip count that Rebuild wrote, so it has to run after it: in the waiting room
    // the starting stack is shown instead.
    if (Blackjack::IsWaitingRoom(_view)) _chipsText->SetText(PageStyle::Chips(_view.tournament.startStack));
}

int64_t BlackjackScreen::ChipValue(int index) const {
    return Blackjack::ChipMultipliers[index] * Blackjack::SmallestChip(_view);
}

bool BlackjackScreen::CanAdd(int64_t value) const {
    // Both limits count: with 80 bet, a maximum of 100 and 90 chips, a chip of 10 still fits and
    // one of 20 does not.
    return _myBet + value <= std::min(_view.maxBet, _view.chips);
}

bool BlackjackScreen::IsAffordable(int bet) const {
    return bet >= _view.minBet && bet <= _view.chips;
}

// Changes the bet on this screen only; the server hears of it in PlaceBet.
void BlackjackScreen::Compose(int bet) {
    _myBet = bet;
    Sfx::Play(Sfx::Kind::Chip, 0.6f);
    RefreshSpots();
}

void BlackjackScreen::AddBet(int64_t value) {
    // Bind has just asked CanAdd, so the sum is within the table's maximum and the player's chips.
    Compose(static_cast<int>(_myBet + value));
}

void BlackjackScreen::RepeatBet() {
    Compose(_view.lastBet);
}

void BlackjackScreen::ClearBet() {
    _myBet = 0;
    RefreshSpots();
}

void BlackjackScreen::PlaceBet() {
    // Locked before sending, so a quick second tap does not send the bet twice.
    Lock.Extend(kBetLock);
    Net().BlackjackBetAsync(_myBet);
}

void BlackjackScreen::CancelBet() {
    Lock.Extend(kBetLock);
    // A bet of 0 withdraws the one that was placed.
    Net().BlackjackBetAsync(0);
}

void BlackjackScreen::Act(std::string_view type) {
    Lock.Extend(kPlayLock);
    Net().BlackjackActionAsync(type);
}

void BlackjackScreen::Insure(bool take) {
    Lock.Extend(kPlayLock);
    Net().BlackjackInsuranceAsync(take);
}

// Null for a number outside the table as well as for an empty seat, so bubbles for either are
// dropped.
BlackjackSeat* BlackjackScreen::OccupiedSeat(int number) {
    BlackjackSeat* seat = ItemAt(_seats, number);
    return seat && seat->IsOccupied() ? seat : nullptr;
}

void BlackjackScreen::OnReaction(const ReactionDto& reaction) {
    if (BlackjackSeat* seat = OccupiedSeat(reaction.seat)) seat->Bubbles.ShowReaction(reaction.id);
}

void BlackjackScreen::ShowChatBubble(const ChatMsgDto& message) {
    // Chat names its sender by user id, unlike reactions, so the seat has to be looked up first.
    const BjSeatDto* sender = FindBy(_view.seats, &BjSeatDto::userId, message.userId);
    if (BlackjackSeat* seat = sender ? OccupiedSeat(sender->seat) : nullptr) seat->Bubbles.ShowChat(message.text);
}

int BlackjackScreen::AvatarOf(const std::string& userId) const {
    const BjSeatDto* seat = FindBy(_view.seats, &BjSeatDto::userId, userId);
    // Someone who is not seated gets avatar 0.
    return seat ? seat->avatar : 0;
}

}  // namespace Devaze::Game
