#pragma once

#include <memory>

#include "platform/core/Event.h"
#include "ui/Prelude.h"

namespace Devaze::Net {
class PokerClient;
struct TournamentViewDto;
}  // namespace Devaze::Net

namespace Devaze::Game {

class UiKit;

/// The poker table: Hold'em and Omaha, cash tables, tournaments and challenges. It draws the states that its client
/// receives and sends the player's intents. It starts hidden, and lies under the root's canvas.
class TableScene {
public:
    explicit TableScene(UiKit& kit);
    ~TableScene();

    /// Leaves any previous client, clears the table and shows it for this one.
    void Enter(std::shared_ptr<PokerClient> client);
    /// Lets go of the client and hides the table.
    void Exit();
    bool IsShown() const;

    /// The tournament of the latest state, or null. It lasts until the next state or `Enter`.
    const TournamentViewDto* Tournament() const;
    /// Why the match vanished, once; empty when it did not.
    std::string TakeGoneReason();

    /// The table asks the root to leave it.
    Event<> LeaveRequested;
    Event<> RankingsRequested;
    /// Another person's seat was tapped: their user id, name and avatar.
    Event<std::string, std::string, int> PlayerTapped;
};

}  // namespace Devaze::Game
