/*
 * Runs a `TrucoGame` at a staked table, with its deals, bots, pauses and views. Moves from people
 * come in through `OnMove`, and those that fall due through `OnDue`; both go to `Make`, which then
 * finishes the match, pauses on the result or awaits the next seat. After a finished hand `OnDue`
 * calls `Begin` for another deal. `_rig` belongs to the room and is shared by its tables, so a
 * queued deal or bot move goes to whichever table takes it first.
 */
#include "devserver/cardgames/truco/TrucoMatch.h"

#include "devserver/cardgames/truco/TrucoBot.h"
#include "net/records/MessageRecords.h"
#include "net/records/Op.h"

namespace Devaze::DevServer {
namespace {

/// What the screens take to show a deal, a completed trick and a hand's result.
constexpr double kDealSeconds = 1;
constexpr double kTrickSeconds = 1;
constexpr double kResultSeconds = 4;
constexpr double kCatchChance = 0.2;

// The queue must not be empty: `front` on an empty deque is undefined, so callers test it first.
template <class T>
T TakeFirst(std::deque<T>& queue) {
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

}  // namespace

TrucoMatch::TrucoMatch(Server& server, Terms terms, const std::string& variant, bool catchSignals, TrucoRig& rig)
    : StakedMatch(server, {.Played = Game::Truco, .Name = "Truco"}, std::move(terms), Op::TrucoAction, rig.Times),
      _catchSignals(catchSignals),
      _rig(rig),
      _game(variant, Table.players, rig.Scores) {}

void TrucoMatch::Begin() {
    const FixedTrucoDeal fixed = _rig.Deals.empty() ? _rig.EveryDeal : TakeFirst(_rig.Deals);
    _game.StartHand(TrucoDeck::Deal(_game.State().variant, Table.players, fixed, Host.Dice));
    _signalled = false;
    Await(SeatToMove(), kDealSeconds);
}

void TrucoMatch::OnMove(int seat, const std::string& data) {
    Make(seat, ReadPayload<TrucoMove>(data));
}

void TrucoMatch::OnDue() {
    if (_game.State().phase == "hand_end") return Begin();

    const int seat = SeatToMove();
    const bool bot = Seats()[seat].isBot;
    if (bot && !_rig.BotMoves.empty()) return Make(seat, TakeFirst(_rig.BotMoves));
    // A person's overdue move is chosen here too, but with the lively flag off whatever the rig
    // says.
    Make(seat, TrucoBot::Move(_game, seat, bot && _rig.LivelyBots, Host.Dice));
}

void TrucoMatch::Make(int seat, const TrucoMove& move) {
    const TrucoGameDto& state = _game.State();
    // `state` is a reference that the move changes, so the count has to be taken beforehand. A
    // trick that closes without ending the hand opens the next, so 1 becomes 2 and the screens get
    // their time to show it.
    const int tricksBefore = Count(state.tricks);
    const std::string shout = _game.Make(seat, move);
    // The number grows with each shout, so the same words from the same seat twice in a row still
    // make a different event.
    if (!shout.empty()) _event = {_event.n + 1, seat, shout};

    if (state.phase == "game_end") return Finish([&](int player) { return player % 2 == state.winner; });
    if (state.phase == "hand_end") return Pause(kResultSeconds);
    // The exchange comes first, so the first move that leaves the hand open uses up its one chance
    // to signal, even when the other conditions fail. `Begin` resets it.
    if (!std::exchange(_signalled, true) && _rig.LivelyBots && Table.players == 4) SendBotSignals();
    Await(SeatToMove(), Count(state.tricks) > tricksBefore ? kTrickSeconds : 0);
}

int TrucoMatch::SeatToMove() const {
    // Stays -1 if no seat may move. `OnDue` uses the result as an index, so it must ask only while
    // a hand is open.
    int bot = -1;
    for (int seat = 0; seat < Table.players; ++seat) {
        if (!_game.MayMove(seat)) continue;
        if (!Seats()[seat].isBot) return seat;
        bot = seat;
    }
    return bot;
}

void TrucoMatch::SendBotSignals() {
    for (int seat = 0; seat < Table.players; ++seat) {
        const Seat& bot = Seats()[seat];
        if (!bot.isBot) continue;
        const ReactionDto signal{bot.name, seat, bot.userId, TrucoBot::Signal(_game, seat)};
        for (const std::string& viewer : Present()) {
            if (Sees(viewer, bot.userId, signal.id)) Send(viewer, Op::ReactionBcast, Json::Write(signal));
        }
    }
}

bool TrucoMatch::Sees(const std::string& viewerId, const std::string& senderId, const std::string& reactionId) {
    if (!TrucoBot::IsSignal(reactionId) || SeatOf(viewerId) % 2 == SeatOf(senderId) % 2) return true;
    // The dice are rolled afresh for each viewer, and not at all on a table without catching, so
    // such a table leaves the seeded sequence alone here.
    return _catchSignals && Host.Dice.Chance(kCatchChance);
}

std::string TrucoMatch::ViewFor(const std::string& userId) const {
    auto view = TableView<TrucoViewDto>(userId);
    view.variant = _game.State().variant;
    view.catchSignals = _catchSignals ? 1 : 0;
    view.event = _event;
    for (TrucoSeatDto& seat : view.seats) seat.team = seat.seat % 2;
    if (_game.State().HasGame()) {
        view.game = _game.SeenBy(view.mySeat);
        view.legal = _game.Legal(view.mySeat);
    }
    return Json::Write(view);
}

}  // namespace Devaze::DevServer
