/*
 * Wraps one table view for one player and answers questions about it. The constructor builds the
 * id lookups over players and payouts once, so those lists must not change afterwards. Pointers
 * handed out lead into `View` and last no longer than this state.
 */
#include "table/TableState.h"

#include "ui/art/CardCode.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Game {

// The indexes read `View`, which is ready by then because the struct declares it before them.
TableState::TableState(TableViewDto view, std::string myId)
    : View(std::move(view)),
      MyId(std::move(myId)),
      _playersById(View.players, &PlayerViewDto::userId),
      _payoutsById(View.payouts, &PayoutDto::userId) {
    if (Count(View.board) > kBoardCards) View.board.resize(kBoardCards);
}

const TournamentViewDto* TableState::Tournament() const {
    return View.tournament && !View.tournament->id.empty() ? &*View.tournament : nullptr;
}

const ChallengeDto* TableState::Challenge() const {
    return View.challenge && !View.challenge->title.empty() ? &*View.challenge : nullptr;
}

const PlayerViewDto* TableState::Player(std::string_view userId) const {
    return userId.empty() ? nullptr : _playersById.In(View.players, userId);
}

bool TableState::HasPayout(std::string_view userId) const {
    return _payoutsById.Contains(userId);
}

std::string TableState::NameOf(std::string_view userId, std::string_view username) const {
    return IsMe(userId) ? "Você" : Blocklist::Name(userId, username);
}

int TableState::CollectedPot() const {
    if (IsComplete()) return 0;
    // A pot of 150 with bets of 20 and 30 gives 100. The sum is 64-bit and then clamped, so bets
    // above the pot give 0.
    int64_t collected = View.pot;
    for (const PlayerViewDto& player : View.players) collected -= player.bet;
    return static_cast<int>(Clamp(collected, 0, INT32_MAX));
}

bool TableState::CanEvaluate(const PlayerViewDto& player) const {
    const auto isCard = [](const std::string& code) { return CardCode::Parse(code).has_value(); };
    // Omaha's four cards never pass; an empty board does.
    return Count(player.hole) == kHoldemHoleCards && std::ranges::all_of(player.hole, isCard) &&
           std::ranges::all_of(View.board, isCard);
}

}  // namespace Devaze::Game
