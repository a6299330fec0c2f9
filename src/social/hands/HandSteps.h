#pragma once

#include "net/records/HandRecords.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// A recorded hand as a row of steps: the blinds posted, one step for each move, and the end.
class HandSteps {
public:
    static constexpr int kMaxSeats = 9;

    struct Seat {
        /// Markup: the last move, the stack, or the result.
        std::string info;
        bool folded = false;
        /// "??" for a card that lies face down. None once the player has folded.
        std::vector<std::string> cards;
    };

    struct Step {
        std::string description;
        /// Of the move that comes next, so a street's cards show before its first move.
        std::string street;
        bool isLast = false;
        std::vector<std::string> board;
        int64_t pot = 0;
        /// In the order of the record's players.
        std::vector<Seat> seats;
    };

    HandSteps() = default;
    explicit HandSteps(HandRecordDto hand);

    const HandRecordDto& Hand() const { return _hand; }
    /// The players beyond `kMaxSeats` are not shown, and their chips are not counted.
    int SeatCount() const { return std::min(Count(_hand.players), kMaxSeats); }
    int Steps() const { return Count(_acts) + 2; }
    /// For an index from 0 up to `Steps`.
    Step At(int index) const;

    static std::string NameOf(const RecordPlayerDto& player);

private:
    /// What a player has done so far.
    struct Tally {
        int64_t committed = 0;
        bool folded = false;
        std::string label;
    };

    std::vector<Tally> TallyAfter(int moves) const;
    Seat SeatOf(const RecordPlayerDto& player, const Tally& tally, bool end) const;
    std::string Describe(int index) const;
    /// -1 when no shown player has that seat.
    int IndexOfSeat(int seat) const;

    HandRecordDto _hand;
    /// The actions other than blinds.
    std::vector<LoggedActionDto> _acts;
    int _holeCount = 2;
};

}  // namespace Devaze::Game
