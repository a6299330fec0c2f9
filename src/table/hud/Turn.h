#pragma once

#include <optional>

#include "table/TableState.h"

namespace Devaze::Game {

/// What the player may do in this turn, and the sums of a raise. Every amount is the total bet of the street.
struct Turn {
    enum class Preset { Minimum, HalfPot, ThreeQuartersPot, Pot, Maximum };

    /// None unless the state asks the player to act.
    static std::optional<Turn> Of(const TableState& state);

    /// There is more than one amount to choose from.
    bool HasRaiseRange() const { return Legal.canRaise && Legal.minRaiseTo < Legal.maxRaiseTo; }
    int QuickAmount(Preset preset) const;
    /// One big blind up (1) or down (-1) from an amount.
    int Stepped(int amount, int direction) const;
    /// A raise to that amount, or the all-in that it comes to.
    ActionDto RaiseTo(int amount) const;

    LegalDto Legal;
    /// Tells one decision from the next.
    std::string RaiseKey;
    bool Omaha = false;
    int Pot = 0;
    int MyBet = 0;
    int Step = 0;
    /// From this amount on a raise is an all-in.
    int64_t AllInAt = 0;

private:
    int WithinRange(int64_t amount) const;
};

}  // namespace Devaze::Game
