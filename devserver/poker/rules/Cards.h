#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/SeededRandom.h"
#include "table/hands/HandEvaluator.h"

namespace Devaze::DevServer {

namespace HandEvaluator = Devaze::Game::HandEvaluator;

/// Card codes such as "Ah".
using Cards = std::vector<std::string>;

inline constexpr int kBoardCards = 5;

/// The cards of a text such as "Ah Kd".
Cards SplitCards(std::string_view text);
/// From 2 to 14, the ace.
int RankOf(const std::string& card);

/// The best hand with a board of three cards or more. Of four hole cards exactly two play, as in Omaha.
HandEvaluator::HandInfo BestHand(const Cards& hole, const Cards& board);

/// A shuffled pack of 52.
class Deck {
public:
    explicit Deck(SeededRandom& dice);

    /// Takes those cards out of the pack.
    void Remove(const Cards& cards);
    /// Deals onto the cards until there are that many.
    Cards FillUp(Cards cards, int count);

private:
    Cards _cards;
};

}  // namespace Devaze::DevServer
