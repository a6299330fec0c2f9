#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The best five-card poker hand among any number of cards. A card is a rank from "23456789TJQKA" and a suit from
/// "cdhs"; outside text is checked before it comes here.
namespace Devaze::Game::HandEvaluator {

enum Category { HighCard, Pair, TwoPair, Trips, Straight, Flush, FullHouse, Quads, StraightFlush };

/// By category. A straight flush up to the ace is named "Royal flush" instead.
inline constexpr std::array<std::string_view, 9> Names = {
    "Carta alta", "Par", "Dois pares", "Trinca", "Sequência", "Flush", "Full house", "Quadra", "Straight flush"};

struct HandInfo {
    /// From 0, a high card, to 8, a straight flush; -1 for no cards.
    int category = -1;
    std::string name;
    /// One flag for each card given: whether it makes the hand.
    std::vector<bool> involved;
    /// Higher is stronger. 0 for fewer than five cards.
    int64_t score = 0;
};

/// Among equally strong choices of five cards, the earliest counts.
HandInfo Evaluate(std::span<const std::string> codes);

}  // namespace Devaze::Game::HandEvaluator
