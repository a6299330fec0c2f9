/*
 * Turns a table state into the answers that the screen needs: whose seat is whose, what the player
 * can do, how much lies on a spot and whether a redraw is due. The functions keep no state of
 * their own and work on the view they are given. ModeOf is the central decision, and CanAct builds
 * on it.
 */
#include "casino/blackjack/BlackjackState.h"

#include <fmt/core.h>

namespace Devaze::Game::Blackjack {

// A negative number means no seat and gives null, so callers have to test the result.
const BjSeatDto* FindSeat(const BjTableDto& view, int seat) {
    return seat < 0 ? nullptr : FindBy(view.seats, &BjSeatDto::seat, seat);
}

const BjSeatDto* OwnSeat(const BjTableDto& view) {
    return FindSeat(view, view.mySeat);
}

// The order matters: an eliminated player has to be caught before the betting phase, which would
// otherwise offer a bet. Insurance and Player are returned only when the own seat exists and is
// playing, and callers rely on that. A phase not named here counts as Done.
Mode ModeOf(const BjTableDto& view) {
    const BjSeatDto* me = OwnSeat(view);
    if (view.IsTournament() && (view.phase == "lobby" || (me && me->eliminated))) return Mode::Watching;
    if (view.phase == "betting") return me && me->state == "ready" ? Mode::BetPlaced : Mode::Betting;

    const bool playing = me && me->state == "playing";
    if (view.phase == "insurance") return playing ? Mode::Insurance : Mode::Watching;
    if (view.phase == "player") return playing ? Mode::Player : Mode::Watching;
    return Mode::Done;
}

bool IsWaitingRoom(const BjTableDto& view) {
    return view.IsTournament() && view.tournament.phase == "lobby";
}

// The payout includes the returned stake: 250 paid on 100 staked is 150, and 100 on 100 is 0.
// Widening first keeps the subtraction out of int range limits.
int64_t NetResult(const BjSeatDto& seat) {
    return int64_t{seat.payout} - seat.staked;
}

int64_t BetOf(const BjTableDto& view, const BjSeatDto& seat, int composedBet) {
    if (view.phase == "betting") return seat.seat == view.mySeat && seat.state == "betting" ? composedBet : seat.bet;
    int64_t sum = 0;
    // After a split, the spot shows the sum: two hands of 100 give 200.
    for (const BjHandDto& hand : seat.hands) sum += hand.bet;
    return sum;
}

bool CanAct(const BjTableDto& view, std::string_view type) {
    if (ModeOf(view) != Mode::Player) return false;
    // Mode::Player guarantees an own seat, so the pointer is not null here.
    const BjSeatDto& me = *OwnSeat(view);
    const BjHandDto* hand = ItemAt(me.hands, me.active);
    if (!hand) return false;

    if (type == "hit") return view.legal.hit;
    if (type == "stand") return view.legal.stand;
    // Doubling and splitting each need another stake as large as the hand's: with a bet of 100 and
    // 90 chips left, both are refused.
    if (type == "double") return view.legal.double_ && view.chips >= hand->bet;
    if (type == "split") return view.legal.split && view.chips >= hand->bet;
    return type == "surrender" && view.legal.surrender;
}

int64_t SmallestChip(const BjTableDto& view) {
    // The floor of 10 keeps chip values positive even when the minimum bet is 0.
    return std::max(view.minBet, 10);
}

std::vector<int64_t> StackOf(int64_t bet, int64_t smallestChip) {
    std::vector<int64_t> chips;
    int64_t rest = bet;
    // Takes the largest chips first. With a smallest chip of 10, a bet of 180 becomes 100, 50, 10,
    // 10, 10. A bet too large for six chips is cut off, so the stack is only a picture of the
    // amount.
    for (int index = Count(ChipMultipliers) - 1; index >= 0; --index) {
        const int64_t value = ChipMultipliers[index] * smallestChip;
        for (; rest >= value && Count(chips) < MaxStack; rest -= value) chips.push_back(value);
    }
    // A remainder below the smallest chip still shows as one chip: 185 adds a sixth one to the
    // example above.
    if (rest > 0 && Count(chips) < MaxStack) chips.push_back(smallestChip);
    return chips;
}

std::string Signature(const BjTableDto& view) {
    std::string key;
    // The separators keep neighbouring values apart, so 1 and 12 cannot read like 11 and 2. A
    // newly drawn field has to be added to the key, or a change in it alone goes unnoticed.
    const auto add = [&](const auto&... values) {
        ((key += fmt::format("{},", values)), ...);
        key += '|';
    };
    const auto addCards = [&](const std::vector<std::string>& cards) {
        for (const std::string& card : cards) add(card);
    };

    if (const BjTourDto& tour = view.tournament; view.IsTournament()) {
        add(tour.phase, tour.round, tour.level, tour.playersLeft, tour.humans, tour.myPlace, tour.myPrize,
            tour.roundsToElimination);
        for (const BjRankDto& rank : tour.ranking) add(rank.userId, rank.stack, rank.place, rank.prize);
        for (const BjOutDto& out : tour.lastOut) add(out.username, out.place);
    }
    add(view.phase, view.round, view.mySeat, view.chips, view.insuranceCost, view.lastBet);
    add(view.legal.hit, view.legal.stand, view.legal.double_, view.legal.split, view.legal.surrender);
    addCards(view.dealer);
    for (const BjSeatDto& seat : view.seats) {
        add(seat.seat, seat.userId, seat.state, seat.bet, seat.active, seat.connected, seat.insuranceDecided,
            seat.payout, seat.avatar, seat.frame, seat.stack, seat.place);
        for (const BjHandDto& hand : seat.hands) {
            addCards(hand.cards);
            add(hand.status, hand.result, hand.bet);
        }
    }
    return key;
}

}  // namespace Devaze::Game::Blackjack
