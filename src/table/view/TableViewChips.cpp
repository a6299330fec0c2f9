/*
 * Turns the difference between the last drawn state and the new one into flying chips and sounds.
 * Bets fly from avatar to bet spot, from there to the pile when the street changes, and from the
 * pile to the winners when the hand ends. It needs the seats already laid out and `_previous` not
 * yet replaced.
 */
#include "table/view/TableView.h"

namespace Devaze::Game {
namespace {

constexpr Vec3 kAbovePile{0, 0.1f, 0};
constexpr float kCollectDelay = 0.1f;
// Starts 0.5 after `kCollectDelay`, so the last bets set off for the pile before the pot leaves
// it.
constexpr float kPayDelay = 0.6f;

/// Calls and raises are heard through their chips.
void PlayActionSound(std::string_view action) {
    if (action == "fold") Sfx::Play(Sfx::Kind::Fold, 0.7f, 1);
    if (action == "check") Sfx::Play(Sfx::Kind::Check, 0.8f, 1);
    if (action == "allin") Sfx::Play(Sfx::Kind::AllIn, 0.9f, 1);
}

}  // namespace

void TableView::AnimateChips(const TableState& state) {
    if (!_previous) return;
    for (const PlayerViewDto& player : state.View.players) AnimateBet(state, player);
    // Only the step into a complete hand pays out; drawing the same result again doesn't repeat
    // it.
    if (state.IsComplete() && !_previous->IsComplete()) AnimatePayouts(state);
}

void TableView::AnimateBet(const TableState& state, const PlayerViewDto& player) {
    const SeatView* seat = SeatOf(player.userId);
    if (!seat) return;

    const PlayerViewDto* before = _previous->Player(player.userId);
    const bool streetChanged = state.View.phase != _previous->View.phase;
    // Bets of a finished hand count as 0, so the first bets of the next one fly in full.
    const int64_t previousBet = before && !_previous->IsComplete() ? before->bet : 0;

    if (!state.IsComplete()) {
        // A check after the same player's check is heard only if the street changed.
        if (streetChanged || !before || before->lastAction != player.lastAction) PlayActionSound(player.lastAction);
        if (previousBet < player.bet) {
            // Only the increase flies: a bet raised from 100 to 300 sends 200.
            _flyers.FlyChips(seat->AvatarWorld(), seat->BetWorld(), player.bet - previousBet, 0);
        }
    }
    // Outside the test above, so bets are also collected when the new street is the end of the
    // hand.
    if (streetChanged && previousBet > 0) {
        _flyers.FlyChips(seat->BetWorld(), _potPile.WorldPosition() + kAbovePile, previousBet, kCollectDelay);
    }
}

void TableView::AnimatePayouts(const TableState& state) {
    for (const PayoutDto& payout : state.View.payouts) {
        SeatView* seat = SeatOf(payout.userId);
        if (!seat) continue;
        _flyers.FlyChips(_potPile.WorldPosition() + kAbovePile, seat->AvatarWorld(), payout.amount, kPayDelay);
        seat->Bubbles().ShowWin(payout.amount);
        if (state.IsMe(payout.userId)) {
            Sfx::Play(Sfx::Kind::Win, 1, 1);
            // Raised once per payout, so a player with two payouts raises it twice.
            Won.Raise();
        }
    }

    const PlayerViewDto* me = state.Me();
    if (me && IsLive(*me) && !state.View.payouts.empty() && !state.HasPayout(me->userId)) {
        Sfx::Play(Sfx::Kind::Lose, 0.8f, 1);
    }
}

}  // namespace Devaze::Game
