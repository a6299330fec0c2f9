/*
 * Holds the arithmetic of blackjack, without table, clock or wallet. AddCard keeps a hand's total
 * and status current as cards arrive, LegalFor reads them to say what may be played, and Settle
 * compares the finished hand with the dealer's. Payouts include the stake, which was taken
 * earlier.
 */
#include "devserver/blackjack/BlackjackRules.h"

#include <algorithm>

#include "platform/core/Lists.h"

namespace Devaze::DevServer::BlackjackRules {
namespace {

constexpr int kAce = 14;

/// An ace counts as 1.
int PointsOf(const std::string& card) {
    const int rank = RankOf(card);
    return rank == kAce ? 1 : std::min(rank, 10);
}

std::pair<const char*, int> ResultOf(const BjHandDto& hand, const Cards& dealer) {
    // Tested before the dealer's cards, so a bust loses even if the dealer busts as well.
    if (hand.status == "bust") return {"bust", 0};
    if (hand.status == "surrender") return {"surrender", hand.bet / 2};

    const bool natural = hand.status == "blackjack";
    if (IsNatural(dealer)) return natural ? std::pair{"push", hand.bet} : std::pair{"lose", 0};
    // Integer division rounds the bonus down: a bet of 25 returns 25 + 37 = 62.
    if (natural) return {"blackjack", hand.bet + hand.bet * 3 / 2};

    const int house = TotalOf(dealer).Points;
    if (house > 21 || hand.total > house) return {"win", 2 * hand.bet};
    return hand.total == house ? std::pair{"push", hand.bet} : std::pair{"lose", 0};
}

}  // namespace

Total TotalOf(const Cards& cards) {
    int points = 0;
    bool hasAce = false;
    for (const std::string& card : cards) {
        points += PointsOf(card);
        hasAce |= RankOf(card) == kAce;
    }
    // At most one ace can count as 11, since two would make 22. Ace, ace and 9 are 11 points and
    // become a soft 21; ace, 6 and king stay at a hard 17.
    const bool soft = hasAce && points + 10 <= 21;
    return {soft ? points + 10 : points, soft};
}

bool IsNatural(const Cards& cards) {
    return cards.size() == 2 && TotalOf(cards).Points == 21;
}

void AddCard(BjHandDto& hand, std::string card) {
    hand.cards.push_back(std::move(card));
    const Total total = TotalOf(hand.cards);
    hand.total = total.Points;
    hand.soft = total.Soft;
    // Below 21 the status stays as it was, which a doubled hand relies on to remain a stand.
    if (total.Points >= 21) hand.status = total.Points > 21 ? "bust" : "stand";
}

BjLegalDto LegalFor(const BjSeatDto& seat) {
    const BjHandDto* hand = Platform::ItemAt(seat.hands, seat.active);
    if (!hand) return {};
    const bool twoCards = hand->cards.size() == 2;
    const bool firstPlay = twoCards && seat.hands.size() == 1;
    return {.hit = true,
            .stand = true,
            .double_ = twoCards,
            .split = firstPlay && PointsOf(hand->cards[0]) == PointsOf(hand->cards[1]),
            .surrender = firstPlay};
}

void Settle(BjHandDto& hand, const Cards& dealer) {
    const auto [result, payout] = ResultOf(hand, dealer);
    hand.result = result;
    hand.payout = payout;
}

std::string_view BotPlay(const BjHandDto& hand, const std::string& dealerUpCard) {
    const int shown = PointsOf(dealerUpCard);
    const bool dealerIsWeak = shown >= 2 && shown <= 6;
    // An open ace counts as 1 here and so is not weak. A hard 13 stands against a 5 and hits
    // against a 10.
    const int hardLimit = dealerIsWeak ? 12 : 17;
    return hand.total < (hand.soft ? 18 : hardLimit) ? "hit" : "stand";
}

}  // namespace Devaze::DevServer::BlackjackRules
