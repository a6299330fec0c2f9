/*
 * Runs the life of a Truco match on screen. EnterDirect cleans up the options, resets the table
 * through Enter and joins through StartMatch; from then on each pushed view passes through
 * OnState, is cut to size, stored and rendered. Moves go the other way, straight to the client,
 * and the table changes when the next view arrives. The last hand and event numbers and the
 * signature link one view to the next, so they have to be forgotten whenever that link is broken.
 */
#include "cardgames/truco/TrucoScreen.h"

#include "cardgames/truco/TrucoRules.h"
#include "net/PokerClient.h"
#include "platform/core/Prefs.h"
#include "table/Reactions.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

constexpr double kSignalPause = 5;
constexpr int kCardsPerHand = 3;

// Hands the shared match code the client calls and texts that belong to Truco.
constexpr MatchGame kTruco{
    .holds = &PokerClient::HasTrucoMatch,
    .rejoin = &PokerClient::RejoinTrucoAsync,
    .forget = &PokerClient::ForgetTrucoMatch,
    .leave = &PokerClient::LeaveTrucoAsync,
    .react = &PokerClient::SendTrucoReactionAsync,
    .joinFailureLog = "Falha ao entrar na mesa de truco: ",
    .reconnectingHint = "Reconectando à partida...",
    .goneReason = "A partida terminou.",
};

/// Cuts a view down to what a Truco table can hold, so that drawing it is bounded.
TrucoViewDto Bounded(TrucoViewDto view) {
    const auto cut = [](auto& list) { list.resize(std::min(Count(list), kCardsPerHand)); };
    view.players = CardGameScreen::TableSize(view);
    cut(view.game.tricks);
    cut(view.game.myHand);
    cut(view.game.partnerHand);
    // The counts come from the view like the lists do, so negative or oversized ones are limited
    // to 0 to 3.
    for (int& count : view.game.handCounts) count = Clamp(count, 0, kCardsPerHand);
    return view;
}

}  // namespace

TrucoScreen::TrucoScreen(UiKit& app, Page page, std::function<void()> onExit)
    : CardGameScreen(app, page, std::move(onExit), kTruco) {
    Build();
}

int TrucoScreen::SlotOf(const TrucoViewDto& view, int seat) {
    const int place = Rel(view, seat);
    // With two seats the rival's place is 1, which would be at the side; it is moved to the top.
    return view.players < 3 && place != 0 ? Top : place;
}

void TrucoScreen::EnterDirect(std::shared_ptr<PokerClient> client, const std::string& variant, int players, int stake,
                              bool catchSignals) {
    _net = std::move(client);
    // The cleaned variant is also what gets stored in the preferences and sent when joining, so an
    // unknown name goes no further than this.
    _options = {.variant = TrucoRules::IsMineiro(variant) ? variant : "paulista",
                .players = players == 4 ? 4 : 2,
                .stake = std::max(stake, 0),
                .catchSignals = catchSignals && players == 4};
    // Enter shows the setup card and StartMatch hides it again, so the order matters.
    Enter();
    StartMatch();
}

/// An empty table under the setup card.
void TrucoScreen::Enter() {
    // An empty phase is neither "lobby" nor "playing", so Render offers no moves and shows no
    // timer.
    _view = {.matchPhase = {}};
    _signature.clear();
    Render();
    ShowEmptyTable();
    for (TimedText& shout : _shouts) shout.Hide();
    Title->SetFontSize(44).SetText("TRUCO");
    _setup->Show();
}

void TrucoScreen::StartMatch() {
    Prefs().SetString(kVariantKey, _options.variant);
    Prefs().SetInt(kPlayersKey, _options.players);
    Prefs().Save();

    _setup->Hide();
    // Enter has just rendered an empty view and so stored its numbers. Left in place, they would
    // make the first view of the match look like a continuation: its event could be shouted
    // although it is old.
    _lastHandNo.reset();
    _lastEventN.reset();
    _cards->Forget();

    Title->SetFontSize(_options.variant == "mineiro_limpo" ? 34 : 44);
    Title->SetText(TrucoRules::TableName(_options.variant, _options.players));
    // A local estimate, shown until a lobby view brings the prize.
    ShowStake(_options.stake, TrucoRules::PrizeFor(_options.stake, _options.players));
    Wait.ShowJoining();

    // Holds a copy of the options, so picking others on the setup card later does not alter this
    // request.
    const auto join = [options = _options](PokerClient& client) {
        return client.JoinTrucoAsync(options.variant, options.players, options.stake, options.catchSignals);
    };
    OpenMatch(_net,
              StakedVisit(join, _options.stake, "Não foi possível entrar na partida de truco. Confira a conexão."),
              _net->TrucoStateReceived, [this](const TrucoViewDto& view, bool resynced) { OnState(view, resynced); });
}

void TrucoScreen::PlayAgain() {
    LeaveMatch();
    Enter();
}

void TrucoScreen::Tick() {
    // No new view need arrive when the hold ends, so the clock has to trigger the drawing.
    // ChooseTrick then clears the deadline, which keeps this from firing on every tick.
    if (_holdUntil && Clock::Now() >= *_holdUntil) Render();
    MatchScreen::Tick();
}

void TrucoScreen::OnState(const TrucoViewDto& view, bool resynced) {
    // After a resync the view is a fresh start: the cards are rebuilt without flights, no trick is
    // held and the event in it is not shouted.
    if (resynced) {
        _signature.clear();
        _lastHandNo.reset();
        _lastEventN.reset();
        _cards->SkipFlights();
    }
    _view = Bounded(view);
    Render();
}

void TrucoScreen::Send(std::string_view type) {
    // All moves share one lock, so a second tap within its time is dropped, even on another
    // button.
    if (Lock.Take(kMoveLock)) Net().TrucoActionAsync(type);
}

void TrucoScreen::SendOnze(bool play) {
    if (Lock.Take(kMoveLock)) Net().TrucoOnzeAsync(play);
}

void TrucoScreen::PlayCard(int index) {
    // Taken first, so that a dropped tap neither sounds nor is noted.
    if (!Lock.Take(kMoveLock)) return;
    _cards->NoteTap(index);
    Sfx::Play(Sfx::Kind::Deal, 0.6f);
    Net().TrucoPlayAsync(index);
}

void TrucoScreen::SendSignal(const std::string& id) {
    if (_signalLimit.Take(kSignalPause)) return SendGesture(id);
    ShowHint("Espere um pouco para mandar outro sinal.");
}

void TrucoScreen::OnReaction(const ReactionDto& reaction) {
    CardGameScreen::OnReaction(reaction);
    // Skips the player's own signals, and those from a seat that nobody occupies.
    const bool fromAnother = reaction.seat != _view.mySeat && FindBy(Occupants(), &Occupant::seat, reaction.seat);
    if (!fromAnother || !Reactions::IsSignal(reaction.id)) return;

    // A partner's signal is explained, while a rival's is only reported as caught.
    ShowHint(reaction.seat % 2 == _view.MyTeam() ? "Seu parceiro sinalizou: " + Reactions::SignalOf(reaction.id).meaning
                                                 : "Você pegou um sinal da dupla rival!");
}

void TrucoScreen::RefreshReactPopup() {
    const bool withSignals = _view.players == 4 && _view.matchPhase == "playing";
    _signals->SetActive(withSignals);
    _sigTitle->SetText(_view.catchSignals == 1 ? "SINAIS DA DUPLA · OS RIVAIS PODEM PEGAR (1 EM 5)"
                                               : "SINAIS DA DUPLA · SÓ O PARCEIRO VÊ");
    // The panel grows from 230 to 566 to make room for the signals, which exist only while a match
    // of pairs is being played.
    Place(*ReactPopup.Panel, {24, 188, 732, withSignals ? 566 : 230});
}

}  // namespace Devaze::Game
