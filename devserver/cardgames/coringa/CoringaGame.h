#pragma once

#include <deque>
#include <string>

#include "devserver/cardgames/coringa/CoringaDeck.h"

namespace Devaze::DevServer {

/// Cards that are not left to chance, written as for `ParseCoringaCards`. The deck supplies whatever is missing.
struct CoringaDeal {
    std::vector<std::string> Hands;  ///< by seat; a hand that is given is the whole hand
    std::string Top;
    std::string Draws;
};

/// The rules of one game, with no clock and no accounts. Seat 0 begins. A move that is not allowed throws a `Refusal`
/// and changes nothing.
///
/// A card follows the top one by colour, number or kind, and a joker follows any. Only who cannot play draws, one card,
/// and may then play it or pass. Whoever is left with one card and has not called it draws two.
class CoringaGame {
public:
    CoringaGame(int players, SeededRandom& dice, const CoringaDeal& deal = {});

    /// -1 at the end, and while cards are owed.
    int Turn() const { return IsOver() || OwesCards() ? -1 : _turn; }
    bool IsOver() const { return _winner >= 0; }
    int Winner() const { return _winner; }

    /// Indexes into the seat's hand.
    std::vector<int> Playable(int seat) const;
    bool CanDraw(int seat) const { return HasTurn(seat) && Playable(seat).empty(); }
    bool CanPass(int seat) const { return HasTurn(seat) && _drawnIndex >= 0; }

    /// `color` counts only for a joker.
    void Play(int seat, int index, int color, bool calledLast);
    void Draw(int seat);
    void Pass(int seat);
    /// A bot's move for the seat whose turn it is. `timedOut` marks it as made for a person.
    void MoveForTurn(bool timedOut);

    /// A penalty or the cards of a +2 or +4 are a move of their own, so that each can be announced.
    bool OwesCards() const { return !_debts.empty(); }
    void DealOwedCards();

    CoringaGameDto ViewFor(int seat) const;

private:
    struct Debt {
        int seat = 0;
        int count = 0;
        const char* what = "";
    };

    bool HasTurn(int seat) const { return seat >= 0 && seat == Turn(); }
    bool Follows(const CoringaCardDto& card) const;
    int CommonestColor(int seat) const;
    void ApplyEffect(const CoringaCardDto& card);
    void Advance();
    void Record(int seat, const char* what, int count = 0, const CoringaCardDto& card = {});

    CoringaDeck _deck;
    std::vector<CoringaCards> _hands;
    std::deque<Debt> _debts;
    CoringaLogDto _log;
    int _color = 0;
    int _turn = 0;
    int _direction = 1;
    int _drawnIndex = -1;
    int _winner = -1;
};

}  // namespace Devaze::DevServer
