/*
 * Finds the strongest five-card hand by trying each choice of five cards and keeping the highest
 * score. Evaluate reads the codes into cards, and NextCombination steps through the index sets
 * while Evaluate5 rates each one. A rating starts from the count of each rank: GroupRanks orders
 * the ranks by those counts, and Categorise names the hand from the two largest groups. Fewer than
 * five cards go to EvaluateFew, which looks for groups only.
 */
#include "table/hands/HandEvaluator.h"

#include <algorithm>

#include "platform/core/Lists.h"

namespace Devaze::Game::HandEvaluator {
namespace {

using Platform::Count;

constexpr int kHandSize = 5;
constexpr int kLowestRank = 2;
constexpr int kAceRank = 14;
constexpr int kWheelTop = 5;
/// One more than the highest rank, so that a score holds one rank in each digit.
constexpr int kScoreBase = 15;

struct Card {
    int rank = 0;
    char suit = 0;
};

using Five = std::array<int, kHandSize>;
/// How many cards there are of each rank.
using RankCounts = std::array<int, kAceRank + 1>;

struct Combination {
    Five indexes{};
    int category = HighCard;
    bool royal = false;
    std::array<bool, kHandSize> involved{};
    int64_t score = 0;
};

Card Read(const std::string& code) {
    constexpr std::string_view kRanks = "23456789TJQKA";
    const size_t index = code.size() == 2 ? kRanks.find(code[0]) : std::string_view::npos;
    // A code of the wrong length or with an unknown rank becomes a two without a suit, so every
    // rank stays a valid index into RankCounts.
    if (index == std::string_view::npos) return {kLowestRank};
    return {static_cast<int>(index) + kLowestRank, code[1]};
}

/// The distinct ranks of five cards, the largest group first and equal groups by rank, then zeros.
Five GroupRanks(const RankCounts& counts) {
    Five ranks{};
    int found = 0;
    for (int rank = kAceRank; rank >= kLowestRank; --rank) {
        if (counts[rank] == 0) continue;
        int place = found++;
        // Ranks arrive from high to low and pass only strictly smaller groups, so equal groups
        // stay in rank order. For K K 7 7 7 the king is placed first, then the seven moves ahead
        // of it.
        for (; place > 0 && counts[ranks[place - 1]] < counts[rank]; --place) ranks[place] = ranks[place - 1];
        ranks[place] = rank;
    }
    return ranks;
}

/// 0 when the groups are no straight.
int StraightTop(const Five& groups) {
    // A zero at the end means fewer than five distinct ranks. Five distinct ranks spanning four
    // are consecutive, and an ace followed by a five leaves only 4, 3 and 2 for the rest.
    if (groups.back() == 0) return 0;
    if (groups.front() - groups.back() == kHandSize - 1) return groups.front();
    return groups[0] == kAceRank && groups[1] == kWheelTop ? kWheelTop : 0;
}

Category Categorise(int largestGroup, int secondGroup, bool flush, bool straight) {
    if (flush && straight) return StraightFlush;
    if (largestGroup == 4) return Quads;
    if (largestGroup == 3 && secondGroup == 2) return FullHouse;
    if (flush) return Flush;
    if (straight) return Straight;
    if (largestGroup == 3) return Trips;
    if (largestGroup == 2) return secondGroup == 2 ? TwoPair : Pair;
    return HighCard;
}

Combination Evaluate5(const Five& indexes, std::span<const Card> cards) {
    RankCounts counts{};
    bool flush = true;
    for (const int index : indexes) {
        ++counts[cards[index].rank];
        flush = flush && cards[index].suit == cards[indexes[0]].suit;
    }
    const Five groups = GroupRanks(counts);
    const int top = StraightTop(groups);

    // With a single group, groups[1] is 0, and counts[0] is always 0 because no card has that
    // rank.
    Combination hand{indexes, Categorise(counts[groups[0]], counts[groups[1]], flush, top > 0)};
    hand.royal = flush && top == kAceRank;
    hand.score = hand.category;
    // The category is the leading base-15 digit, so it outweighs any ranks. Sevens paired under
    // three kings give 6, 13, 7, 0, 0, 0, which is 5238000. A straight stores only its top, so
    // A-2-3-4-5 counts as five high.
    for (const int rank : top > 0 ? Five{top} : groups) hand.score = hand.score * kScoreBase + rank;
    for (int place = 0; place < kHandSize; ++place) {
        const int rank = cards[indexes[place]].rank;
        // A high card marks only the top card, and a pair, trips or quads leave the kickers
        // unmarked.
        hand.involved[place] = hand.category == HighCard ? rank == groups[0] : flush || top > 0 || counts[rank] > 1;
    }
    return hand;
}

/// Steps to the next five of `total` indexes in lexicographic order. False after the last.
bool NextCombination(Five& indexes, int total) {
    int place = kHandSize - 1;
    while (place >= 0 && indexes[place] == total - kHandSize + place) --place;
    if (place < 0) return false;
    // This is the rightmost index that can still rise. Of seven cards, 0 1 2 5 6 becomes 0 1 3 4
    // 5.
    ++indexes[place];
    for (++place; place < kHandSize; ++place) indexes[place] = indexes[place - 1] + 1;
    return true;
}

HandInfo EvaluateFew(std::span<const Card> cards) {
    RankCounts counts{};
    for (const Card& card : cards) ++counts[card.rank];
    const Five groups = GroupRanks(counts);
    const Category category = Categorise(counts[groups[0]], counts[groups[1]], false, false);

    HandInfo info{category, std::string(Names[category])};
    for (const Card& card : cards) {
        info.involved.push_back(category == HighCard ? card.rank == groups[0] : counts[card.rank] > 1);
    }
    return info;
}

}  // namespace

HandInfo Evaluate(std::span<const std::string> codes) {
    if (codes.empty()) return {};
    std::vector<Card> cards(codes.size());
    std::ranges::transform(codes, cards.begin(), Read);
    if (Count(cards) < kHandSize) return EvaluateFew(cards);

    Combination best;
    Five indexes = {0, 1, 2, 3, 4};
    do {
        const Combination hand = Evaluate5(indexes, cards);
        // Any real hand scores above the initial 0, and the strict comparison keeps the earliest
        // of equals.
        if (hand.score > best.score) best = hand;
    } while (NextCombination(indexes, Count(cards)));

    HandInfo info{best.category, std::string(best.royal ? "Royal flush" : Names[best.category]),
                  std::vector<bool>(cards.size()), best.score};
    for (int place = 0; place < kHandSize; ++place) info.involved[best.indexes[place]] = best.involved[place];
    return info;
}

}  // namespace Devaze::Game::HandEvaluator
