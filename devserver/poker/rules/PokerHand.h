#pragma once

#include <string>
#include <vector>

#include "devserver/core/Basics.h"
#include "devserver/poker/rules/Cards.h"
#include "net/records/HandRecords.h"
#include "net/records/PokerRecords.h"

namespace Devaze::DevServer {

enum class Street { Preflop, Flop, Turn, River, Complete };

/// As the app names it: "preflop" to "complete".
std::string NameOf(Street street);

/// Someone who was dealt into a hand.
struct HandPlayer {
    int Seat = 0;
    int StackStart = 0;
    Cards Hole;

    int Stack = 0;
    int Bet = 0;     ///< on this street
    int Staked = 0;  ///< in the whole hand
    bool Folded = false;
    std::string LastAction;  ///< on this street; a blind is none

    int Won = 0;
    HandEvaluator::HandInfo Shown;  ///< at a showdown
    int LastPotWinner = -1;         ///< the seat that took the last pot in which this player had a stake

    bool CanBet() const { return !Folded && Stack > 0; }
};

struct HandSetup {
    ConfigDto Blinds;
    bool PotLimit = false;
    /// Two or more, each with a seat, chips and hole cards: from the left of the button round to the button.
    std::vector<HandPlayer> Players;
    Cards Board;  ///< all five
};

/// The rules of one hand, from the blinds to the payouts. It knows no clock, no chance and no account: call `Act` while
/// somebody is to act and `NextStreet` while nobody is, until it is complete.
class PokerHand {
public:
    explicit PokerHand(HandSetup setup);

    const ConfigDto& Blinds() const { return _blinds; }
    const std::vector<HandPlayer>& Players() const { return _players; }
    /// Null for a seat that was not dealt in.
    const HandPlayer* PlayerAt(int seat) const { return FindBy(_players, &HandPlayer::Seat, seat); }
    int DealerSeat() const { return _players.back().Seat; }
    Street Phase() const { return _street; }
    bool IsComplete() const { return _street == Street::Complete; }
    const Cards& Board() const { return _board; }
    /// With the bets of this street. It keeps its size once it has been paid out.
    int Pot() const;
    /// Each amount is what that action put in, less any part that went back uncalled.
    const std::vector<LoggedActionDto>& Log() const { return _log; }
    /// Whether the hands still in lie face up: at a showdown, and while the board runs out after an all-in.
    bool CardsAreUp() const { return _cardsUp; }

    /// Null when the betting on this street is over.
    const HandPlayer* ToAct() const { return ItemAt(_players, _toAct); }
    /// For the player to act.
    LegalDto Legal() const;
    /// Plays for the player to act, or throws a `Refusal` and changes nothing.
    void Act(const ActionDto& action);

    /// Gathers the bets, then turns the next cards or pays the winners.
    void NextStreet();

private:
    int LiveCount() const;
    bool HasRivalWithChips(const HandPlayer& player) const;
    int HighestBetBut(const HandPlayer& player) const;
    int ToCall(const HandPlayer& player) const;
    int CostOf(const ActionDto& action) const;
    void Put(HandPlayer& player, int amount, const std::string& action);
    void PassTurnTo(int first);

    // PokerHandPots.cpp
    void ReturnUncalledBet();
    void PayOut();
    void Award(int pot, int level);

    ConfigDto _blinds;
    bool _potLimit;
    std::vector<HandPlayer> _players;
    Cards _fullBoard;
    Cards _board;
    std::vector<LoggedActionDto> _log;
    Street _street = Street::Preflop;
    int _toAct = -1;
    int _currentBet;
    int _minRaise;
    bool _cardsUp = false;
};

}  // namespace Devaze::DevServer
