/*
 * Turns the state of a table into what one person may see of it: the JSON sent to a viewer, and
 * the record of a hand from the side of one seat. `View` goes from the seats to the hand and then
 * to the kind of table, which builds on the seats already listed. Both paths take hole cards from
 * `VisibleHole`, so the rule for hiding them stands in one place. Nothing here changes the seats
 * or the hand.
 */
#include <algorithm>
#include <cmath>

#include "devserver/Server.h"
#include "devserver/poker/tables/PokerTable.h"

namespace Devaze::DevServer {
namespace {

constexpr int kBigPotBlinds = 100;

// Any winnings at all, even a share of a split pot, rule the player out.
bool LostWithAMonster(const HandPlayer& player) {
    return player.Won == 0 && player.Shown.category >= HandEvaluator::FullHouse;
}

}  // namespace

std::string PokerTable::ViewFor(const std::string& userId) const {
    return Json::Write(View(userId));
}

TableViewDto PokerTable::View(const std::string& userId) const {
    // A finished hand still counts as "playing" until it is cleared away. Its own blinds are shown
    // as long as it lies there, since those of the table may have risen meanwhile. Before the
    // first deal `_button` is -1, which becomes seat 0.
    TableViewDto view{.variant = Info.Played == Game::Omaha ? "plo" : "holdem",
                      .spectators = SpectatorCount(),
                      .spectating = !HasPlayer(userId),
                      .tableId = Id,
                      .config = _hand ? _hand->Blinds() : Blinds(),
                      .status = _hand ? "playing" : "waiting",
                      .dealerSeat = std::max(_button, 0)};
    // The players must be in the view before `Describe` runs, because a tournament adds places and
    // bounties to each of them.
    for (const PokerSeat& seat : Seats) view.players.push_back(SeatView(seat, userId));
    if (_hand) DescribeHand(view, userId);
    Describe(view, userId);
    return view;
}

// Null for a seat that sits this hand out. `DealtIn` may be set only while there is a hand, as
// `_hand` is read here without a check.
const HandPlayer* PokerTable::HandOf(const PokerSeat& seat) const {
    return seat.DealtIn ? _hand->PlayerAt(seat.Number) : nullptr;
}

// In a running hand the seat still holds its chips from before the bets, so 1500 with 200 staked
// shows as 1300. Once the hand is complete, the result is already in `seat.Stack`, and taking off
// the stake again would count it twice.
int PokerTable::StackOf(const PokerSeat& seat) const {
    const HandPlayer* player = HandOf(seat);
    return player && HandIsRunning() ? seat.Stack - player->Staked : seat.Stack;
}

// The seat must have been dealt in. Players see their own cards even after folding; others see
// them only when the cards are up and the seat has not folded.
Cards PokerTable::VisibleHole(const PokerSeat& seat, const std::string& viewerId) const {
    const HandPlayer& player = *HandOf(seat);
    return seat.UserId == viewerId || (_hand->CardsAreUp() && !player.Folded) ? player.Hole : Cards{};
}

PlayerViewDto PokerTable::SeatView(const PokerSeat& seat, const std::string& viewerId) const {
    // Bots count as connected, while a player who has left does not, whatever the connection says.
    PlayerViewDto view{.userId = seat.UserId,
                       .username = seat.Name,
                       .seat = seat.Number,
                       .stack = StackOf(seat),
                       .connected = seat.Bot || (!seat.Left && IsConnected(seat.UserId)),
                       .isBot = seat.Bot.has_value(),
                       .avatar = seat.Avatar,
                       .frame = seat.Frame};
    // A seat without cards keeps the defaults of these fields.
    if (const HandPlayer* player = HandOf(seat)) {
        view.bet = player->Bet;
        view.inHand = true;
        view.folded = player->Folded;
        // An empty stack means all-in only while the hand still runs.
        view.allIn = HandIsRunning() && player->Stack == 0;
        view.lastAction = player->LastAction;
        view.hole = VisibleHole(seat, viewerId);
        view.handName = player->Shown.name;
    }
    return view;
}

void PokerTable::DescribeHand(TableViewDto& view, const std::string& viewerId) const {
    view.phase = NameOf(_hand->Phase());
    view.board = _hand->Board();
    view.pot = _hand->Pot();
    if (const PokerSeat* seat = SeatToAct()) {
        view.toActUserId = seat->UserId;
        // Rounds up, so 3.5 seconds after the last move 17 are shown, and 0 comes only when the
        // time is over. A late tick cannot make it negative.
        view.turnSecondsLeft = std::max(0, static_cast<int>(std::ceil(kTurnSeconds - (Clock::Real() - _movedAt))));
        // Only the player whose turn it is gets the list of moves.
        if (seat->UserId == viewerId && !seat->Left) view.legal = _hand->Legal();
    }
    // What follows needs the final winnings.
    if (!_hand->IsComplete()) return;

    for (const PokerSeat& seat : Seats) {
        const HandPlayer* player = HandOf(seat);
        if (player && player->Won > 0) view.payouts.push_back({seat.UserId, player->Won});
    }
    // The app lights up the hand of the first payout.
    std::ranges::stable_sort(view.payouts, std::greater(), [this](const PayoutDto& payout) {
        // The best score comes first, and equal ones stay in the order of the seats.
        return _hand->PlayerAt(SeatOf(payout.userId))->Shown.score;
    });
    // At blinds of 10/20 a pot is big from 2000 on, provided that the cards were shown.
    view.bigPot = _hand->CardsAreUp() && view.pot >= kBigPotBlinds * _hand->Blinds().bigBlind;
    view.cooler = std::ranges::any_of(_hand->Players(), LostWithAMonster);
}

// The hero must have been dealt in, and the hand must still be on the table. The id joins the
// table and the hand's number, so it has to be made before the next deal raises `_handsDealt`.
HandRecordDto PokerTable::RecordFor(const PokerSeat& hero) const {
    const HandPlayer& own = *HandOf(hero);
    // A stake of 300 and winnings of 700 give 400. Folding without a bet gives 0, which is
    // recorded as "even".
    const int net = own.Won - own.Staked;
    HandRecordDto record{.id = Id + "-" + std::to_string(_handsDealt),
                         .table = Id,
                         .handNo = _handsDealt,
                         .t = Host.NowMs(),
                         .kind = _kind,
                         .tableName = Info.Name,
                         .smallBlind = _hand->Blinds().smallBlind,
                         .bigBlind = _hand->Blinds().bigBlind,
                         .board = _hand->Board(),
                         .actions = _hand->Log(),
                         .pot = _hand->Pot(),
                         .net = net,
                         .category = own.Shown.category,
                         .result = net > 0   ? "won"
                                   : net < 0 ? "lost"
                                             : "even",
                         .folded = own.Folded,
                         .showdown = _hand->CardsAreUp()};
    for (const PokerSeat& seat : Seats) {
        const HandPlayer* player = HandOf(seat);
        if (!player) continue;
        // The hero is recognised by address, so callers must pass the element of `Seats` itself
        // and not a copy.
        record.players.push_back({.seat = seat.Number,
                                  .name = seat.Name,
                                  .avatar = seat.Avatar,
                                  .isBot = seat.Bot.has_value(),
                                  .isHero = &seat == &hero,
                                  .dealer = seat.Number == _hand->DealerSeat(),
                                  .stackStart = player->StackStart,
                                  .hole = VisibleHole(seat, hero.UserId),
                                  .folded = player->Folded,
                                  .handName = player->Shown.name,
                                  .won = player->Won});
    }
    return record;
}

}  // namespace Devaze::DevServer
