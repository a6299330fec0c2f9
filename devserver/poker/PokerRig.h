#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "devserver/poker/rules/Bots.h"

namespace Devaze::DevServer {

/// Cards that are not left to chance, written as "Ah Kd". The deck supplies whatever is missing.
struct FixedDeal {
    std::vector<std::string> Holes;  ///< by seat
    std::string Board;
};

/// Makes poker predictable, for tests and scenes: `server.Get<Poker>().Rig`. Nothing on the network reaches it.
/// The first player to come sits in seat 0, and has the button in the first hand.
struct PokerRig {
    /// Of the cash tables and tournaments that open from now on: 2 to 9.
    std::optional<int> Seats;
    /// The most bots at a cash table.
    std::optional<int> Bots;
    /// How every bot plays.
    std::optional<BotStyle> Style;
    std::optional<int> SpinMultiplier;
    /// One for each of the next hands, at whichever table.
    std::deque<FixedDeal> Deals;
    /// For every hand after those.
    FixedDeal EveryDeal;
};

}  // namespace Devaze::DevServer
