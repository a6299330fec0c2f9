#pragma once

#include <string>

namespace Devaze::DevServer {

/// Who the bots are. As a rule a table keeps its bots from hand to hand, with a few names and the free avatars. With
/// `Fresh` on, each cash table's hand or round and each Truco or Coringa match seats bots never seen before, each with
/// a user id of its own and no chosen avatar, so that its face comes from that id: a player meets new people all
/// evening, as on a busy server. The benchmark's simulated hour turns it on, and `--fresh-bots` does.
class BotCrowd {
public:
    bool Fresh = false;

    /// A user id that no bot had before.
    std::string NewId() { return "bot-" + std::to_string(++_met); }
    /// How many bots `NewId` has named.
    int Met() const { return _met; }

private:
    int _met = 0;
};

}  // namespace Devaze::DevServer
