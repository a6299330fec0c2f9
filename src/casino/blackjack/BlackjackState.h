#pragma once

#include "net/records/BlackjackRecords.h"
#include "ui/Prelude.h"

/// What the blackjack screen reads out of a table state. The rules themselves are the server's.
namespace Devaze::Game::Blackjack {

inline constexpr int MaxSeats = 5;
inline constexpr int MaxStack = 6;
/// The bet chips, in units of the table's smallest chip.
inline constexpr std::array ChipMultipliers{1, 5, 10, 50, 100};

inline constexpr Color kWinColor{0.55f, 0.95f, 0.6f};
inline constexpr Color kLossColor{1, 0.55f, 0.5f};

/// What the player can do now.
enum class Mode { Betting, BetPlaced, Insurance, Player, Watching, Done };

const BjSeatDto* FindSeat(const BjTableDto& view, int seat);
const BjSeatDto* OwnSeat(const BjTableDto& view);
Mode ModeOf(const BjTableDto& view);
bool IsWaitingRoom(const BjTableDto& view);

/// What a seat won in the round; negative for a loss.
int64_t NetResult(const BjSeatDto& seat);
/// The amount on a seat's spot, given the bet that the player is composing.
int64_t BetOf(const BjTableDto& view, const BjSeatDto& seat, int composedBet);
/// Whether the server allows that play, and the player has the chips for it.
bool CanAct(const BjTableDto& view, std::string_view type);

int64_t SmallestChip(const BjTableDto& view);
/// The chips that stand for a bet, from the bottom up; at most `MaxStack`.
std::vector<int64_t> StackOf(int64_t bet, int64_t smallestChip);

/// Changes exactly when the table has to be drawn anew: countdowns, totals and names take no part.
std::string Signature(const BjTableDto& view);

/// The stage column of a seat's bet spot. A seat out of range gets the nearest one's.
constexpr float SpotX(int seat) {
    return 960.f + 340 * (Clamp(seat, 0, MaxSeats - 1) - 2);
}

}  // namespace Devaze::Game::Blackjack
