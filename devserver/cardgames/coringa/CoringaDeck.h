#pragma once

#include <string_view>
#include <vector>

#include "devserver/core/Basics.h"
#include "devserver/core/SeededRandom.h"
#include "net/records/CoringaRecords.h"

namespace Devaze::DevServer {

using CoringaCards = std::vector<CoringaCardDto>;

/// Reads cards written as "r7 gskip yrev bd2 wild w4": red, yellow, green or blue, then the number or the kind.
CoringaCards ParseCoringaCards(std::string_view text);

/// The draw pile and the discard pile.
class CoringaDeck {
public:
    static constexpr int kColors = 4;

    /// The 108 cards, shuffled: in each colour one 0 and two of every other card, and four of each joker.
    explicit CoringaDeck(SeededRandom& dice);

    /// Takes those cards out of the draw pile, as far as it has them, and gives them all.
    CoringaCards Pull(CoringaCards cards);
    /// Puts cards on the draw pile, to be drawn in their order.
    void Stack(const CoringaCards& cards);
    /// Takes the first number card of the draw pile.
    CoringaCardDto PullNumber();

    /// Moves cards to the hand, shuffling the discards in when the pile runs out. Gives how many there were.
    int Deal(CoringaCards& hand, int count);
    void Discard(const CoringaCardDto& card) { _discards.push_back(card); }

    const CoringaCardDto& Top() const { return _discards.back(); }
    int Left() const { return Count(_pile); }

private:
    SeededRandom& _dice;
    /// The last card of each lies on top.
    CoringaCards _pile;
    CoringaCards _discards;
};

}  // namespace Devaze::DevServer
