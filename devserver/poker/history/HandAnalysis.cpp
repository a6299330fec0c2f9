/*
 * Estimates from random deals how often the hero would win on each street of a recorded hand, and
 * sets that against the price of their dearest call. Analyze runs EquityByStreet first, because
 * NoteDearestCall looks up its percentages there by street name. Both walk the logged actions in
 * order, so the log has to be chronological.
 */
#include "devserver/poker/history/HandAnalysis.h"

#include <algorithm>

#include <fmt/core.h>

#include "devserver/poker/rules/Cards.h"

namespace Devaze::DevServer {
namespace {

constexpr int kHoleCards = 2;
constexpr int kDeals = 200;

struct StreetCards {
    const char* Name;
    int Board;
};

constexpr StreetCards kStreets[] = {{"preflop", 0}, {"flop", 3}, {"turn", 4}, {"river", 5}};

/// The part of the pot that those cards win in one random deal of the rest.
float ShareOfDeal(const Cards& hole, const Cards& known, int opponents, SeededRandom& dice) {
    // The known cards leave the deck first, or a random deal could give one of them out twice.
    Deck deck(dice);
    deck.Remove(hole);
    deck.Remove(known);
    const Cards board = deck.FillUp(known, kBoardCards);
    const int64_t own = BestHand(hole, board).score;
    int winners = 1;
    for (int i = 0; i < opponents; ++i) {
        const int64_t other = BestHand(deck.FillUp({}, kHoleCards), board).score;
        // One better hand takes the whole pot. Equal hands split it: two opponents who tie with
        // the hero leave a share of 1/3.
        if (other > own) return 0;
        winners += other == own;
    }
    return 1.f / winners;
}

float Equity(const Cards& hole, const Cards& board, int opponents) {
    // The fixed seed makes the estimate repeatable. One generator runs through the whole loop, so
    // the deals still differ from each other.
    SeededRandom dice(1);
    float won = 0;
    for (int i = 0; i < kDeals; ++i) won += ShareOfDeal(hole, board, opponents, dice);
    return 100 * won / kDeals;
}

std::vector<StreetEquityDto> EquityByStreet(const HandRecordDto& hand) {
    const RecordPlayerDto& hero = HeroOf(hand);
    std::vector<StreetEquityDto> streets;
    int opponents = Count(hand.players) - 1;
    for (const StreetCards& street : kStreets) {
        if (street.Board > Count(hand.board)) break;
        const Cards board(hand.board.begin(), hand.board.begin() + street.Board);
        // Recorded before this street's folds are counted, so a fold lowers the opponents only
        // from the next street on. With four players and two folds before the flop, that is 3
        // opponents preflop and 1 on the flop.
        streets.push_back({street.Name, opponents, Equity(hero.hole, board, opponents)});
        for (const LoggedActionDto& action : hand.actions) {
            if (action.st != street.Name || action.t != "fold") continue;
            // The hero's own fold ends the list, even if the board went on without them.
            if (action.s == hero.seat) return streets;
            --opponents;
        }
    }
    return streets;
}

std::vector<DecisionNoteDto> NoteDearestCall(const HandRecordDto& hand, const std::vector<StreetEquityDto>& streets) {
    std::vector<DecisionNoteDto> notes;
    int64_t pot = 0;
    int dearest = 0;
    for (const LoggedActionDto& action : hand.actions) {
        // The pot includes the call itself when the price is worked out: a call of 50 that brings
        // the pot to 200 needs 100 * 50 / 200 = 25%.
        pot += action.a;
        const StreetEquityDto* street = FindBy(streets, &StreetEquityDto::street, action.st);
        // Only a strictly larger call replaces the note, so the first of two equal calls stays.
        if (action.s != HeroOf(hand).seat || action.t != "call" || action.a <= dearest || !street) continue;
        dearest = action.a;
        const float needed = 100.f * action.a / pot;
        notes = {{action.st, "call", street->equity, needed,
                  fmt::format("Pagar {} pedia {:.0f}%; você tinha {:.0f}%.", action.a, needed, street->equity)}};
    }
    return notes;
}

}  // namespace

const RecordPlayerDto& HeroOf(const HandRecordDto& hand) {
    const RecordPlayerDto* hero = FindBy(hand.players, &RecordPlayerDto::isHero, true);
    if (!hero) throw Error("The hand " + hand.id + " is nobody's");
    return *hero;
}

HandAnalysisDto Analyze(const HandRecordDto& hand) {
    if (Count(HeroOf(hand).hole) != kHoleCards) return {.unavailable = "Só para mãos de Hold'em."};
    const std::vector<StreetEquityDto> streets = EquityByStreet(hand);
    return {.streets = streets, .notes = NoteDearestCall(hand, streets)};
}

}  // namespace Devaze::DevServer
