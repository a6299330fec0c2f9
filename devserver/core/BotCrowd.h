#pragma once

#include <algorithm>
#include <string>

namespace Devaze::DevServer {

/// Who the bots are. As a rule a table keeps its bots from hand to hand, with a few names and the free avatars. With
/// `Fresh` on, each cash table's hand or round and each Truco or Coringa match seats bots never seen before, each with
/// a user id of its own and no chosen avatar, so that its face comes from that id: a player meets new people all
/// evening, as on a busy server. There the bots also think for less time, blackjack's seats are all taken, and a
/// waiting room fills at once. The benchmark's simulated hour turns it on, and `--fresh-bots` does.
class BotCrowd {
public:
    /// The longest a bot thinks over a move with `Fresh` on, in seconds.
    static constexpr double kBusyThinkSeconds = 0.3;
    /// The longest a waiting room waits for people with `Fresh` on, in seconds.
    static constexpr double kBusyRoomSeconds = 1;

    bool Fresh = false;

    /// A user id that no bot had before.
    std::string NewId() { return "bot-" + std::to_string(++_met); }
    /// How many bots `NewId` has named.
    int Met() const { return _met; }

    /// How long a bot thinks, for a table whose bots take that long as a rule.
    double ThinkSeconds(double usual) const { return Fresh ? std::min(usual, kBusyThinkSeconds) : usual; }
    /// How long a waiting room waits for people before bots take its empty seats.
    double RoomSeconds(double usual) const { return Fresh ? std::min(usual, kBusyRoomSeconds) : usual; }
    /// With `Fresh` on, a table that all its people have left is not offered to a newcomer, who is seated among new
    /// people instead; its bots would otherwise be met again.
    template <class Table>
    bool Deserted(const Table& table) const {
        return Fresh && table.Present().empty();
    }

private:
    int _met = 0;
};

}  // namespace Devaze::DevServer
