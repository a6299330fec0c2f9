/*
 * Checks the hand evaluator from three sides: totals over the whole deck, the name and marks given
 * to chosen hands, and the order of scores along a ladder of hands. Census walks the five-card
 * combinations and tallies what comes back, so a hand put in the wrong category shifts a total.
 * The other two tests write hands as strings, which the local Evaluate splits into codes.
 */
#include "table/hands/HandEvaluator.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace Devaze::Game {
namespace {

HandEvaluator::HandInfo Evaluate(const std::string& cards) {
    std::vector<std::string> codes;
    // Steps by three, two characters for the card and one for the space, so an empty string gives
    // no codes at all.
    for (size_t at = 0; at < cards.size(); at += 3) codes.push_back(cards.substr(at, 2));
    return HandEvaluator::Evaluate(codes);
}

struct Census {
    std::vector<std::string> deck;
    std::array<std::string, 5> hand;
    std::array<int, 9> byCategory{};
    int royals = 0;
    std::unordered_set<int64_t> scores;

    // Fills hand from place onwards. Passing card + 1 down keeps the cards in deck order, so each
    // combination is scored once: 2,598,960 of them from 52 cards.
    void CountFrom(size_t firstCard, size_t place) {
        if (place == hand.size()) {
            const auto info = HandEvaluator::Evaluate(hand);
            ++byCategory.at(info.category);
            royals += info.name == "Royal flush";
            scores.insert(info.score);
            return;
        }
        for (size_t card = firstCard; card < deck.size(); ++card) {
            hand[place] = deck[card];
            CountFrom(card + 1, place + 1);
        }
    }
};

TEST(HandEvaluatorTest, CountsEveryFiveCardHand) {
    Census census;
    for (const char suit : std::string_view("cdhs")) {
        for (const char rank : std::string_view("23456789TJQKA")) census.deck.push_back({rank, suit});
    }
    census.CountFrom(0, 0);

    // Indexed by category, from high card at 0 to straight flush at 8. The 40 straight flushes
    // include the 4 royals, which share the category and differ by name.
    EXPECT_EQ(census.byCategory, (std::array{1'302'540, 1'098'240, 123'552, 54'912, 10'200, 5'108, 3'744, 624, 40}));
    EXPECT_EQ(census.royals, 4);
    EXPECT_EQ(census.scores.size(), 7'462U);
}

TEST(HandEvaluatorTest, NamesTheHandAndMarksItsCards) {
    const struct {
        const char* cards;
        const char* name;
        const char* involved;
    } cases[] = {
        {"", "", ""},
        {"Kd Ah", "Carta alta", ".x"},
        {"Ah Ad", "Par", "xx"},
        {"7h 2c 7d 7s", "Trinca", "x.xx"},
        {"7h 2c 7d 2s", "Dois pares", "xxxx"},
        {"7h 7c 7d 7s", "Quadra", "xxxx"},
        {"2h 3h 4h 5h", "Carta alta", "...x"},
        {"Qc Kd Ah 2s 3c", "Carta alta", "..x.."},
        {"Ah Kh Qh Jh Th", "Royal flush", "xxxxx"},
        {"5d 4d 3d 2d Ad", "Straight flush", "xxxxx"},
        {"2c 2d 9h 9s Kc Kd Ah", "Dois pares", "..xxxx."},
        {"9s 9h 9d 9c Kh Kd Ks", "Quadra", "xxxx..."},
        {"4c 4h 4d Kh Kd Ks 2c", "Full house", "xx.xxx."},
        {"2h 9h 7h 4h Ah Kh 8c", "Flush", ".xxxxx."},
        {"9c 9d 8h 7s 6c 5d 2h", "Sequência", "x.xxxx."},
    };
    for (const auto& [cards, name, involved] : cases) {
        const auto info = Evaluate(cards);
        std::string marks;
        // Marks follow the order of the input. With six hearts the 2h stays unmarked, and with
        // three pairs the lowest pair does.
        for (const bool flag : info.involved) marks += flag ? 'x' : '.';
        EXPECT_EQ(info.name, name) << cards;
        EXPECT_EQ(marks, involved) << cards;
    }
    EXPECT_EQ(Evaluate("").category, -1);
}

TEST(HandEvaluatorTest, OrdersHandsByCategoryThenGroupsThenKickers) {
    const char* const weakestFirst[] = {
        "Ac Kd Qh Js 8c", "Ac Kd Qh Js 9c", "2c 2d Ah Ks Qc", "3c 3d 2h 4s 5c", "Qc Qd Jh Js Ac",
        "Kc Kd 2h 2s 3c", "Kc Kd 2h 2s 4c", "2c 2d 2h As Kc", "Ac 2d 3h 4s 5c", "2c 3d 4h 5s 6c",
        "Tc Jd Qh Ks Ac", "7h 5h 4h 3h 2h", "2c 2d 2h As Ac", "3c 3d 3h 2s 2c", "2c 2d 2h 2s Ac",
        "3c 3d 3h 3s 2c", "5d 4d 3d 2d Ad", "6d 5d 4d 3d 2d", "Ah Kh Qh Jh Th",
    };
    int64_t weaker = 0;
    for (const char* cards : weakestFirst) {
        EXPECT_GT(Evaluate(cards).score, weaker) << cards;
        weaker = Evaluate(cards).score;
    }
    // The score reads as base-15 digits: 8 times 15^5 for the category, then 5 times 15^4 for the
    // top card, because the ace plays low here.
    EXPECT_EQ(Evaluate("5d 4d 3d 2d Ad").score, 8 * 759'375 + 5 * 50'625);
}

}  // namespace
}  // namespace Devaze::Game
