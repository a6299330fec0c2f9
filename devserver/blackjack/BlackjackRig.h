#pragma once

#include <deque>
#include <map>
#include <string>

namespace Devaze::DevServer {

/// Cards that are not left to chance, written as "Ah Kd" in the order in which each hand gets them. After a split the
/// seat's next two cards go to its first and its second hand. The shoe supplies whatever is missing.
struct FixedRound {
    std::map<int, std::string> Seats;
    std::string Dealer;
};

/// Makes blackjack predictable, for tests and scenes: `server.Get<BlackjackRoom>().Rig`. Nothing on the network reaches
/// it. Seats are taken in the order 2, 1, 3, 0, 4, and the first by a person.
struct BlackjackRig {
    /// At the cash tables that open from now on.
    int Bots = 2;
    /// One for each of the next rounds, at whichever table.
    std::deque<FixedRound> Rounds;
    /// For every round after those.
    FixedRound EveryRound;
};

}  // namespace Devaze::DevServer
