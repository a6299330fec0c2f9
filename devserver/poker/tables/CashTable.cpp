/*
 * Runs a table where wallet chips are bought in on joining and credited back on leaving. A seat
 * that leaves during a hand stays until the hand is over, because its chips are still at stake; it
 * is paid afterwards and removed before the next deal. Bots fill up free seats and are rebalanced
 * between hands.
 */
#include "devserver/poker/tables/CashTable.h"

#include <algorithm>
#include <utility>

#include "devserver/Server.h"
#include "net/records/Op.h"

namespace Devaze::DevServer {

CashTable::CashTable(Server& server, CashRules rules, std::string code)
    : PokerTable(server, {.Played = rules.Played, .Name = rules.Name, .Watchable = true, .Code = std::move(code)},
                 "cash"),
      _rules(std::move(rules)) {
    _rules.Seats = Rig().Seats.value_or(_rules.Seats);
}

bool CashTable::HasRoom() const {
    // A bot gives its seat up only between hands; until then the newcomer sits in a spare one.
    return PeopleCount() < _rules.Seats && Count(Seats) < kMaxSeats;
}

void CashTable::OnJoin(Account& player, const Metadata&) {
    PokerSeat* former = FindSeat(player.id);
    // Someone who returns while their hand still runs takes the same seat back without a new
    // buy-in.
    if (former && IsInRunningHand(*former) && PeopleCount() < _rules.Seats) {
        former->Left = false;
        return;
    }
    // Room is checked before the wallet is charged. It also guarantees that the seat freed below
    // is not part of a running hand, as the branch above would have caught that one.
    if (!HasRoom()) throw TableIsFull();
    player.Debit(_rules.BuyIn);
    FreeSeat(player.id);
    SeatPlayer(player, _rules.BuyIn);
    // From the second hand on, bots are balanced when a hand is prepared.
    if (HandsDealt() > 0) return;
    BalanceBots();
    Pause(kFirstDealSeconds);
}

void CashTable::OnLeave(Account& player) {
    // This may play the hand to its end if nobody else is present, so whether the seat can be paid
    // is decided after it.
    Abandon(player.id);
    PayThoseWhoLeft();
    // A seat from the last deal stays until the next hand is prepared.
    if (!FindSeat(player.id)->DealtIn) FreeSeat(player.id);
}

void CashTable::OnMessage(Account& player, int64_t op, const std::string& data) {
    if (op != Op::Rebuy) return PokerTable::OnMessage(player, op, data);
    PokerSeat& seat = *FindSeat(player.id);
    // During a hand the seat keeps its stack from before the deal, so a player who is all-in
    // cannot buy in again until the hand has been lost.
    if (seat.Stack > 0) throw Refusal("Só recompra quem ficou sem fichas.");
    Host.CheckMayPlay(player);
    player.Debit(_rules.BuyIn);
    seat.Stack = _rules.BuyIn;
}

void CashTable::OnEnd() {
    // Dropping the hand first makes its seats payable, with the stacks they had before it began.
    ClearHand();
    PayThoseWhoLeft();
}

bool CashTable::PrepareHand() {
    const bool renewBots = std::exchange(_renewBots, false);
    std::erase_if(Seats,
                  [&](const PokerSeat& seat) { return seat.Left || (seat.Bot && (seat.Stack == 0 || renewBots)); });
    if (PeopleCount() > 0) BalanceBots();
    // Bots do not play among themselves: without a connected person who has chips, no hand starts.
    return std::ranges::any_of(Seats, [this](const PokerSeat& seat) { return !seat.Bot && IsDealtIn(seat); });
}

bool CashTable::IsDealtIn(const PokerSeat& seat) const {
    return seat.Stack > 0 && (seat.Bot || IsConnected(seat.UserId));
}

void CashTable::OnHandEnd(const PokerHand&) {
    PayThoseWhoLeft();
    _renewBots = Host.Bots.Fresh;
}

void CashTable::Describe(TableViewDto& view, const std::string&) const {
    view.buyIn = _rules.BuyIn;
}

void CashTable::BalanceBots() {
    const int people = PeopleCount();
    // A busy server's table has every seat taken but one, so that a newcomer can still sit down during a hand.
    const int seats = Host.Bots.Fresh ? kMaxSeats - 1 : _rules.Seats;
    // With six seats and two people, four bots play unless the rig asks for fewer.
    const int bots = _rules.Bots ? std::min(seats - people, Rig().Bots.value_or(kMaxSeats)) : 0;
    while (Count(Seats) < people + bots) SeatBot(_rules.Level, _rules.BuyIn);
    // Going backwards keeps the remaining indices valid while seats are erased.
    for (int index = Count(Seats) - 1; index >= 0 && Count(Seats) > people + bots; --index) {
        if (Seats[index].Bot) Seats.erase(Seats.begin() + index);
    }
}

void CashTable::PayThoseWhoLeft() {
    for (PokerSeat& seat : Seats) {
        if (!seat.Left || IsInRunningHand(seat)) continue;
        if (Account* account = Host.Accounts.Find(seat.UserId)) account->Credit(seat.Stack);
        // Emptying the stack keeps a later call from paying the same chips again.
        seat.Stack = 0;
    }
}

}  // namespace Devaze::DevServer
