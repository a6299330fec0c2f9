#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devserver/poker/tables/PokerTable.h"

namespace Devaze::DevServer {

/// A single-table tournament. Every seat, a bot's too, adds one entry to the prizes, and the house keeps nothing.
struct TournamentRules {
    static constexpr int kMaxSpinMultiplier = 100;
    static constexpr int64_t kRegistrationMs = 600'000;

    std::string Id;
    std::string Name;
    int EntryFee = 0;
    int Seats = 6;
    int StartStack = 1500;
    bool Turbo = false;
    /// The winner takes the entry times a multiplier that is drawn at the start.
    bool Spin = false;
    /// The part of each entry that goes to whoever knocks the player out.
    int Bounty = 0;
    /// With rebuys comes one add-on. Each costs an entry and brings a starting stack.
    int Rebuys = 0;
    /// It starts at the multiples of this on the clock. With 0, shortly after the first player has come.
    int ScheduleMinutes = 0;
    /// Prize money from the house.
    int AddedPrize = 0;
    int Stake = 0;
    BotLevel Level = BotLevel::Intermediate;

    int LevelSeconds() const { return Turbo || Spin ? 60 : 120; }
    /// Before any rebuy. 0 for a Spin.
    int PrizePool() const { return Spin ? 0 : (EntryFee - Bounty) * Seats + AddedPrize; }
    /// The pool's shares, first place first.
    std::vector<int> Prizes(int pool) const;

    /// Of a scheduled tournament; else 0.
    int64_t MsToNextStart(int64_t nowMs) const;
    /// Whether registration is open.
    bool IsOpen(int64_t nowMs) const { return MsToNextStart(nowMs) <= kRegistrationMs; }
};

/// The blinds of a level from 1 up. They stop rising once they exceed any stack.
ConfigDto BlindsAtLevel(int level);

int DrawSpinMultiplier(SeededRandom& dice);

}  // namespace Devaze::DevServer
