#pragma once

#include <memory>
#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "ui/Prelude.h"

namespace Devaze::Net {
class PokerClient;
struct ReactionDto;
struct TableViewDto;
struct TournamentViewDto;
}  // namespace Devaze::Net

namespace Devaze::Game {

class TableView;
class UiKit;
struct TableCanvas;
struct TableState;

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

private:
    struct Press {
        Vec2 point;
        double time;
    };

    void ConnectControls();
    void Listen(PokerClient& client);
    void ResetTable();
    void Tick();

    void OnState(const TableViewDto& view);
    void ApplyHelper();
    void UpdateContextHint();
    void MomentEffects();
    void Celebrate();

    void ShowStatus(std::string_view text, float seconds);
    void HandleResynced();
    void HandleMatchGone(const std::string& reason);

    void OnLeaveClicked();
    void ToggleHelp();
    void CopyInviteCode();

    // TablePeople.cpp
    void ConnectChat();
    int ChatAvatarOf(std::string_view userId) const;
    Task<> SitDown();
    void HandleReaction(const ReactionDto& reaction);
    void DetectSeatTap();
    void TapSeatNear(Vec2 point);

    std::unique_ptr<TableCanvas> _canvas;
    std::unique_ptr<TableView> _view;

    std::shared_ptr<PokerClient> _net;
    Subscriptions _handlers;
    /// Counts the exits, so that a late answer knows it is late.
    int _stay = 0;
    /// Null before the first state.
    std::unique_ptr<const TableState> _state;

    std::string _goneReason;
    /// The last big pot or cooler that was announced.
    std::string _momentSeen;
    std::optional<Press> _tapStart;
};

}  // namespace Devaze::Game
