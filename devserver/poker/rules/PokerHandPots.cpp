/*
 * Settles the chips of a hand: first the part of a bet that nobody matched goes back, then the
 * stakes are cut into a main pot and side pots, and each is shared among the best hands that paid
 * for it. The payout marks the hand complete and relies on the refund having been made before it
 * when more than one player is left.
 */
#include <algorithm>
#include <set>

#include "devserver/poker/rules/PokerHand.h"

namespace Devaze::DevServer {

void PokerHand::ReturnUncalledBet() {
    HandPlayer& bettor = *std::ranges::max_element(_players, {}, &HandPlayer::Bet);
    // A bet of 500 against an all-in of 300 gives 200 back. When two players share the highest bet
    // this is zero.
    const int uncalled = bettor.Bet - HighestBetBut(bettor);
    if (uncalled == 0) return;
    bettor.Stack += uncalled;
    bettor.Staked -= uncalled;
    const auto isTheBet = [&](const LoggedActionDto& action) { return action.s == bettor.Seat && action.a > 0; };
    // The bet being cut is the seat's latest entry with chips in it. One must exist, since every
    // chip of a bet is logged when it is put in.
    std::find_if(_log.rbegin(), _log.rend(), isTheBet)->a -= uncalled;
}

void PokerHand::PayOut() {
    _street = Street::Complete;
    std::set<int> levels;
    for (HandPlayer& player : _players) {
        if (player.Folded) continue;
        levels.insert(player.Staked);
        if (_cardsUp) player.Shown = BestHand(player.Hole, _board);
    }

    // One pot for each level of stake. The last also takes whatever a folded player put in above it.
    int paid = 0;
    // Say two players staked 100, one is all-in for 50 and one folded after 30. Level 50 gathers
    // 50 + 50 + 50 + 30 = 180, and level 100 takes the remaining 100 of the 280.
    for (const int level : levels) {
        int upToLevel = 0;
        for (const HandPlayer& player : _players) upToLevel += std::min(player.Staked, level);
        if (level == *levels.rbegin()) upToLevel = Pot();
        Award(upToLevel - paid, level);
        paid = upToLevel;
    }
}

void PokerHand::Award(int pot, int level) {
    // There is at least one winner, because each level is the stake of someone still in. If all
    // others folded, the lone player wins without a hand being evaluated.
    std::vector<HandPlayer*> winners;
    for (HandPlayer& player : _players) {
        if (player.Folded || player.Staked < level) continue;
        if (!winners.empty() && player.Shown.score > winners.front()->Shown.score) winners.clear();
        if (winners.empty() || player.Shown.score == winners.front()->Shown.score) winners.push_back(&player);
    }
    // Odd chips go to the winners nearest the left of the button.
    for (int index = 0; index < Count(winners); ++index) {
        // A pot of 101 for two winners pays 51 and 50. The extra chip follows the order of
        // _players.
        const int share = pot / Count(winners) + (index < pot % Count(winners) ? 1 : 0);
        winners[index]->Won += share;
        winners[index]->Stack += share;
    }
    // Levels are paid from low to high, so a later pot overwrites the winner of an earlier one.
    // Folded players who staked enough are included.
    for (HandPlayer& player : _players) {
        if (player.Staked >= level) player.LastPotWinner = winners.front()->Seat;
    }
}

}  // namespace Devaze::DevServer
