/*
 * Runs the betting of one hand. The constructor posts the blinds and picks who acts first; after
 * that each action is priced, booked and followed by a search for the next player who still has a
 * decision. When that search finds nobody, the caller moves the hand to its next street, which
 * resets the bets or pays out. Players stand in order from the left of the button, and the button
 * is last, so turn order is plain index order.
 */
#include "devserver/poker/rules/PokerHand.h"

#include <algorithm>

namespace Devaze::DevServer {

std::string NameOf(Street street) {
    constexpr const char* kNames[] = {"preflop", "flop", "turn", "river", "complete"};
    return kNames[static_cast<int>(street)];
}

PokerHand::PokerHand(HandSetup setup)
    : _blinds(setup.Blinds),
      _potLimit(setup.PotLimit),
      _players(std::move(setup.Players)),
      _fullBoard(std::move(setup.Board)),
      _currentBet(_blinds.bigBlind),
      _minRaise(_blinds.bigBlind) {
    for (HandPlayer& player : _players) player.Stack = player.StackStart;

    // Heads-up the button posts the small blind.
    const int small = Count(_players) == 2 ? 1 : 0;
    const int big = 1 - small;
    // A player too short for the blind posts what is left, while the current bet stays at the full
    // big blind. Blinds leave LastAction empty, which is what gives the big blind a turn of its
    // own when everyone just calls.
    Put(_players[small], std::min(_blinds.smallBlind, _players[small].Stack), "blind");
    Put(_players[big], std::min(_blinds.bigBlind, _players[big].Stack), "blind");
    PassTurnTo(big + 1);
}

int PokerHand::Pot() const {
    // Stakes of folded players count too, and stakes are not cleared between streets or at the
    // payout.
    int pot = 0;
    for (const HandPlayer& player : _players) pot += player.Staked;
    return pot;
}

LegalDto PokerHand::Legal() const {
    const HandPlayer& player = *ToAct();
    LegalDto legal{.toCall = ToCall(player)};
    legal.canCheck = legal.toCall == 0;
    legal.canCall = !legal.canCheck;

    // An all-in short of a full raise does not reopen the betting for those who have acted.
    const bool open = player.LastAction.empty() || _currentBet - player.Bet >= _minRaise;
    legal.canRaise = open && player.Stack > legal.toCall && HasRivalWithChips(player);
    if (!legal.canRaise) return legal;

    legal.maxRaiseTo = player.Bet + player.Stack;
    // With blinds of 10 and 20, the first to act may raise to 20 + 30 + 20 = 70: the call, then
    // the pot as it stands after that call.
    if (_potLimit) legal.maxRaiseTo = std::min(legal.maxRaiseTo, _currentBet + Pot() + legal.toCall);
    // A stack or cap below a full raise lowers the minimum to the maximum, so the range is never
    // empty.
    legal.minRaiseTo = std::min(_currentBet + _minRaise, legal.maxRaiseTo);
    return legal;
}

void PokerHand::Act(const ActionDto& action) {
    // The cost is worked out before anything changes, so a refused action leaves the hand as it
    // was.
    const int cost = CostOf(action);
    HandPlayer& player = _players[_toAct];
    player.Folded = action.type == "fold";
    player.LastAction = cost == player.Stack ? "allin" : action.type;
    Put(player, cost, player.LastAction);

    // The size of the raise is measured against the old bet, so this must come before the next
    // line. A raise from 20 to 60 makes the next one at least 40 more; calls and short all-ins
    // leave it alone.
    _minRaise = std::max(_minRaise, player.Bet - _currentBet);
    _currentBet = std::max(_currentBet, player.Bet);
    PassTurnTo(_toAct + 1);
}

void PokerHand::NextStreet() {
    const bool contested = LiveCount() > 1;
    // The refund needs the bets of this street, so it comes before they are cleared. It may also
    // give chips back to an all-in player, which the count below has to see.
    if (contested) ReturnUncalledBet();
    for (HandPlayer& player : _players) player.Bet = 0;
    _cardsUp = contested && (_street == Street::River || std::ranges::count_if(_players, &HandPlayer::CanBet) < 2);
    if (!contested || _street == Street::River) return PayOut();

    _street = static_cast<Street>(static_cast<int>(_street) + 1);
    // The street's number plus two is the size of the board: flop 1 gives three cards, river 3
    // gives five.
    _board.assign(_fullBoard.begin(), _fullBoard.begin() + static_cast<int>(_street) + 2);
    for (HandPlayer& player : _players) player.LastAction.clear();
    _currentBet = 0;
    _minRaise = _blinds.bigBlind;
    // After an all-in this may find nobody to act; the caller then simply asks for the next street
    // again.
    PassTurnTo(0);
}

int PokerHand::LiveCount() const {
    return static_cast<int>(std::ranges::count(_players, false, &HandPlayer::Folded));
}

bool PokerHand::HasRivalWithChips(const HandPlayer& player) const {
    // Players are told apart by address, so the argument must be an element of _players and not a
    // copy.
    return std::ranges::any_of(_players, [&](const HandPlayer& other) { return &other != &player && other.CanBet(); });
}

int PokerHand::HighestBetBut(const HandPlayer& player) const {
    int highest = 0;
    for (const HandPlayer& other : _players) {
        if (&other != &player) highest = std::max(highest, other.Bet);
    }
    return highest;
}

int PokerHand::ToCall(const HandPlayer& player) const {
    // A short big blind still sets the price, unless nobody else could pay it.
    const int price = HasRivalWithChips(player) ? _currentBet : HighestBetBut(player);
    return std::clamp(price - player.Bet, 0, player.Stack);
}

int PokerHand::CostOf(const ActionDto& action) const {
    const HandPlayer& player = *ToAct();
    const LegalDto legal = Legal();
    const bool allIn = action.type == "allin";
    if (action.type == "fold" || (action.type == "check" && legal.canCheck)) return 0;
    // The price is capped at the stack, so an all-in that does not exceed it is a call and passes
    // even when raising is closed.
    if ((action.type == "call" && legal.canCall) || (allIn && player.Stack == legal.toCall)) return legal.toCall;
    if ((action.type != "raise" && !allIn) || !legal.canRaise) throw Refusal("Essa jogada não vale agora.");

    // A raise names the total bet on this street, not what is added: raising to 60 with 20 already
    // in costs 40.
    const int total = allIn ? player.Bet + player.Stack : action.amount;
    if (total < legal.minRaiseTo) throw Refusal("O aumento mínimo é para " + std::to_string(legal.minRaiseTo) + ".");
    if (total > legal.maxRaiseTo) throw Refusal("O aumento máximo é para " + std::to_string(legal.maxRaiseTo) + ".");
    return total - player.Bet;
}

void PokerHand::Put(HandPlayer& player, int amount, const std::string& action) {
    player.Stack -= amount;
    player.Bet += amount;
    player.Staked += amount;
    _log.push_back({player.Seat, action, amount, NameOf(_street)});
}

void PokerHand::PassTurnTo(int first) {
    _toAct = -1;
    if (LiveCount() < 2) return;
    // Starting after the last player, the circle comes back to them at the end. They then owe
    // nothing and have acted, so the street closes unless someone else has a decision.
    for (int step = 0; step < Count(_players); ++step) {
        const int index = (first + step) % Count(_players);
        const HandPlayer& player = _players[index];
        if (player.CanBet() && (ToCall(player) > 0 || (player.LastAction.empty() && HasRivalWithChips(player)))) {
            _toAct = index;
            return;
        }
    }
}

}  // namespace Devaze::DevServer
