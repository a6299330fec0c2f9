/*
 * Turns two hole cards and an unfinished board into one line of advice in Portuguese. Describe
 * parses the codes, then sends an empty board to Preflop and any other to DescribeDraw, unless a
 * straight or better is already made. DescribeDraw finds the ranks that complete a straight and
 * the suit that completes a flush, and counts the unseen cards matching either.
 */
#include "table/hands/ContextHints.h"

#include <algorithm>
#include <bitset>
#include <vector>

#include <fmt/core.h>

#include "table/hands/HandEvaluator.h"
#include "ui/art/CardCode.h"

namespace Devaze::Game::ContextHints {
namespace {

constexpr int kLowestRank = 2;
constexpr int kHandSize = 5;
constexpr int kSuitCount = kCardSuits.size();

using Cards = std::span<const CardCode>;
/// By rank value.
using Ranks = std::bitset<kAce + 1>;

Ranks RanksOf(Cards cards) {
    Ranks ranks;
    for (const CardCode card : cards) ranks.set(card.rank);
    return ranks;
}

const char* Preflop(CardCode first, CardCode second) {
    if (first.rank == second.rank) {
        return first.rank >= kKing ? "Par forte de bolso: aumente com confiança"
                                   : "Par de bolso: a trinca vem em 1 de cada 8 flops";
    }
    const bool connected = std::abs(first.rank - second.rank) == 1;
    if (first.suit != second.suit) return connected ? "Cartas em sequência: dá para formar sequência" : "";
    return connected ? "Mesmo naipe e em sequência: flush e sequência possíveis" : "Mesmo naipe: dá para formar flush";
}

/// The ranks that would complete a straight in which a hole card plays.
Ranks StraightRanks(Ranks known, Ranks hole) {
    Ranks completing;
    // A low of 1 stands for the ace below the two, so the first window tried is A-2-3-4-5.
    for (int low = kLowestRank - 1; low <= kTen; ++low) {
        Ranks straight;
        for (int rank = low; rank < low + kHandSize; ++rank) straight.set(rank < kLowestRank ? kAce : rank);
        const Ranks missing = straight & ~known;
        // With 8 and 9 in hand and 6, 7 and K on the board, 5-9 lacks only the 5 and 6-10 only the
        // ten, so two ranks complete a straight.
        if (missing.count() == 1 && (straight & hole).any()) completing |= missing;
    }
    return completing;
}

/// The suit of a hole card that is one card short of a flush.
std::optional<int> FlushSuit(Cards known, Cards hole) {
    for (const CardCode card : hole) {
        // The known cards include the hole cards, so this means four of the suit, at least one of
        // them in hand.
        if (std::ranges::count(known, card.suit, &CardCode::suit) == kHandSize - 1) return card.suit;
    }
    return std::nullopt;
}

const char* DrawName(bool flush, size_t straightRanks) {
    if (flush) return straightRanks > 0 ? "Você tem flush draw e sequência" : "Você tem flush draw";
    return straightRanks > 1 ? "Você tem uma sequência aberta" : "Você tem uma sequência quase pronta";
}

std::string DescribeDraw(Cards known, Cards hole) {
    const Ranks straightRanks = StraightRanks(RanksOf(known), RanksOf(hole));
    const std::optional<int> flushSuit = FlushSuit(known, hole);

    int outs = 0;
    for (int rank = kLowestRank; rank <= kAce; ++rank) {
        for (int suit = 0; suit < kSuitCount; ++suit) {
            const bool unseen = std::ranges::find(known, CardCode{rank, suit}) == known.end();
            // A card that helps both ways counts once: nine hearts and two straight ranks of four
            // cards give 9 + 8 - 2 = 15. An empty flushSuit equals no suit.
            if (unseen && (straightRanks[rank] || suit == flushSuit)) ++outs;
        }
    }
    if (outs == 0) return "";
    // A draw has at least the four cards of one rank as outs, so the count is never singular.
    return fmt::format("{}: {} cartas ajudam", DrawName(flushSuit.has_value(), straightRanks.count()), outs);
}

}  // namespace

std::string Describe(std::span<const std::string> hole, std::span<const std::string> board) {
    // With five board cards no draw is left to describe.
    if (hole.size() != 2 || board.size() >= kHandSize) return "";

    std::vector<std::string> codes(hole.begin(), hole.end());
    codes.insert(codes.end(), board.begin(), board.end());
    std::vector<CardCode> known;
    for (const std::string& code : codes) {
        const auto card = CardCode::Parse(code);
        if (!card) return "";
        known.push_back(*card);
    }

    if (board.empty()) return Preflop(known[0], known[1]);
    if (HandEvaluator::Evaluate(codes).category >= HandEvaluator::Straight) return "";
    // The hole cards went into the list first, so its first two entries are the hand.
    return DescribeDraw(known, Cards(known).first(hole.size()));
}

}  // namespace Devaze::Game::ContextHints
