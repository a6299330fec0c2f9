#pragma once

#include <array>

#include "devserver/cardgames/truco/TrucoDeck.h"

namespace Devaze::DevServer {

struct TrucoMove {
    std::string type;   ///< "play", "truco", "accept", "run", "raise" or "onze"
    int i = -1;         ///< the card to play
    bool play = false;  ///< whether the hand of eleven is played
};
BOOST_DESCRIBE_STRUCT(TrucoMove, (), (type, i, play))

/// The rules of a Truco game to twelve points. It knows no clock and no account. Even seats are team 0, and seat 0
/// leads the first hand.
class TrucoGame {
public:
    TrucoGame(const std::string& variant, int players, std::array<int, 2> scores = {});

    void StartHand(TrucoDeal deal);
    /// Gives what the seat says aloud, if anything. Refuses a move that `Legal` does not allow.
    std::string Make(int seat, const TrucoMove& move);

    TrucoLegalDto Legal(int seat) const;
    bool MayMove(int seat) const;
    /// What everyone sees: no hand is in it.
    const TrucoGameDto& State() const { return _state; }
    TrucoGameDto SeenBy(int seat) const;
    const TrucoHand& HandOf(int seat) const { return _hands.at(seat); }
    int Strength(const TrucoCardDto& card) const { return TrucoDeck::Strength(card, _state.vira); }

    /// The seat with the best card on the table, or -1 while there is none or the teams are level.
    int SeatAhead() const;

private:
    void OpenTrick(int leader);
    void Play(int seat, int index);
    void CloseTrick();
    std::string Ask(int team);
    void Accept();
    void EndHand(int winnerTeam, const char* reason);

    const std::array<int, 5> _ladder;
    TrucoGameDto _state;
    std::vector<TrucoHand> _hands;
    /// It may not raise again until the other team has.
    int _lastRaiser = -1;
};

}  // namespace Devaze::DevServer
