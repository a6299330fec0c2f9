/*
 * Reads card codes, finds the best hand and deals from a shuffled pack. Codes are plain
 * two-character strings, rank then suit, so cards are compared and removed as text. A pack only
 * shrinks: cards fixed beforehand must be removed before any are dealt, or they could turn up
 * twice.
 */
#include "devserver/poker/rules/Cards.h"

#include <array>

namespace Devaze::DevServer {
namespace {

constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "cdhs";

/// The best of those two cards with exactly three of the board.
void TryWithThree(const std::string& first, const std::string& second, const Cards& board,
                  HandEvaluator::HandInfo& best) {
    // The rising indices visit each set of three once: ten sets on a full board, and none with
    // fewer than three cards.
    for (size_t low = 0; low < board.size(); ++low) {
        for (size_t middle = low + 1; middle < board.size(); ++middle) {
            for (size_t high = middle + 1; high < board.size(); ++high) {
                auto hand = HandEvaluator::Evaluate(std::array{first, second, board[low], board[middle], board[high]});
                if (hand.score > best.score) best = std::move(hand);
            }
        }
    }
}

}  // namespace

Cards SplitCards(std::string_view text) {
    // A code takes two characters and its separator one, hence the step of three. An empty text
    // gives no cards.
    Cards cards;
    for (size_t at = 0; at < text.size(); at += 3) cards.emplace_back(text.substr(at, 2));
    return cards;
}

int RankOf(const std::string& card) {
    // The order of the ranks carries the value: the ace stands at index 12 and gives 14.
    return static_cast<int>(kRanks.find(card.at(0))) + 2;
}

HandEvaluator::HandInfo BestHand(const Cards& hole, const Cards& board) {
    if (hole.size() == 2) {
        Cards all = hole;
        all.insert(all.end(), board.begin(), board.end());
        return HandEvaluator::Evaluate(all);
    }
    HandEvaluator::HandInfo best;
    // Four hole cards make six pairs, so a full board takes 60 evaluations. Equal scores keep the
    // hand found first.
    for (size_t first = 0; first < hole.size(); ++first) {
        for (size_t second = first + 1; second < hole.size(); ++second) {
            TryWithThree(hole[first], hole[second], board, best);
        }
    }
    return best;
}

Deck::Deck(SeededRandom& dice) {
    for (const char suit : kSuits) {
        for (const char rank : kRanks) _cards.push_back({rank, suit});
    }
    dice.Shuffle(_cards);
}

void Deck::Remove(const Cards& cards) {
    for (const std::string& card : cards) std::erase(_cards, card);
}

Cards Deck::FillUp(Cards cards, int count) {
    // Cards already there stay in front, and a full set comes back unchanged. The pack must hold
    // as many cards as are missing, since this is not checked.
    while (std::ssize(cards) < count) {
        cards.push_back(_cards.back());
        _cards.pop_back();
    }
    return cards;
}

}  // namespace Devaze::DevServer
