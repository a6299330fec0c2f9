#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Devaze::Game {

inline constexpr std::string_view kCardRanks = "23456789TJQKA";
inline constexpr std::string_view kCardSuits = "cdhs";
inline constexpr int kTen = 10, kJack = 11, kQueen = 12, kKing = 13, kAce = 14;

/// One of the 52 cards, written as a rank and a suit character: "Ah", "Td".
struct CardCode {
    int rank = 2;  ///< 2 to 14, the ace
    int suit = 0;  ///< clubs, diamonds, hearts, spades

    /// None for "??", which lies face down, and for any other text that names no card.
    static constexpr std::optional<CardCode> Parse(std::string_view code) {
        if (code.size() != 2) return std::nullopt;
        const size_t rank = kCardRanks.find(code[0]);
        const size_t suit = kCardSuits.find(code[1]);
        if (rank == std::string_view::npos || suit == std::string_view::npos) return std::nullopt;
        return CardCode{static_cast<int>(rank) + 2, static_cast<int>(suit)};
    }

    std::string Text() const { return {kCardRanks[rank - 2], kCardSuits[suit]}; }
    /// The rank as a corner of the card shows it: "10" for the ten.
    std::string RankLabel() const { return rank == kTen ? "10" : std::string(1, kCardRanks[rank - 2]); }

    bool operator==(const CardCode&) const = default;
};

}  // namespace Devaze::Game
