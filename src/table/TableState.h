#pragma once

#include "net/records/PokerRecords.h"
#include "ui/KeyIndex.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

inline constexpr int MaxSeats = 9;
inline constexpr int kBoardCards = 5;
inline constexpr int kHoldemHoleCards = 2;
inline constexpr int kOmahaHoleCards = 4;
/// The last seconds of a turn, which tick and turn the ring red.
inline constexpr int kHurrySeconds = 5;

/// A table state as one player sees it.
struct TableState {
    /// Board cards beyond the fifth are dropped.
    TableState(TableViewDto view, std::string myId);

    bool IsOmaha() const { return View.variant == "plo"; }
    int HoleCount() const { return IsOmaha() ? kOmahaHoleCards : kHoldemHoleCards; }
    bool IsComplete() const { return View.phase == "complete"; }

    /// Null at a cash table.
    const TournamentViewDto* Tournament() const;
    /// Null unless this is a daily challenge or a campaign boss.
    const ChallengeDto* Challenge() const;

    const PlayerViewDto* Player(std::string_view userId) const;
    /// Null while watching.
    const PlayerViewDto* Me() const { return Player(MyId); }
    bool IsMe(std::string_view userId) const { return !userId.empty() && userId == MyId; }
    bool IsMyTurn() const { return IsMe(View.toActUserId); }
    bool HasPayout(std::string_view userId) const;
    /// "Você", or another player's name as it may be shown.
    std::string NameOf(std::string_view userId, std::string_view username) const;

    /// The pot without the bets that still lie in front of the players; nothing once it is paid out.
    int CollectedPot() const;
    /// Whether the player shows two real cards, and the board none but real ones.
    bool CanEvaluate(const PlayerViewDto& player) const;

    TableViewDto View;
    std::string MyId;

private:
    /// Of `View`, made with it: a showdown may list thousands of payouts, and each is looked up among the players.
    KeyIndex<std::string> _playersById;
    KeyIndex<std::string> _payoutsById;
};

/// Still holds cards in this hand.
inline bool IsLive(const PlayerViewDto& player) {
    return player.inHand && !player.folded;
}

}  // namespace Devaze::Game
