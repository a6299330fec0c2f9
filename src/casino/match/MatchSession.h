#pragma once

#include <functional>
#include <memory>

#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "ui/Prelude.h"

namespace Devaze::Net {
class PokerClient;
struct ReactionDto;
}  // namespace Devaze::Net

namespace Devaze::Game {

/// The client's operations for one game, and where its session differs from the others'.
struct MatchGame {
    bool (PokerClient::*holds)() const;
    Task<> (PokerClient::*rejoin)();
    void (PokerClient::*forget)();
    Task<> (PokerClient::*leave)();
    Task<> (PokerClient::*react)(std::string_view id);

    const char* joinFailureLog;
    const char* reconnectingHint;
    /// Said when the match is gone and the client gave no reason.
    const char* goneReason;
    /// Off: the watchdog starts only once a join has succeeded.
    bool retriesFirstJoin = false;
};

/// One stay at a table.
struct MatchVisit {
    std::function<Task<>(PokerClient&)> join;
    /// Shown from the third failed join in a row.
    std::string failureHint;
    /// Why the player leaves when a rejoin finds no match. Empty: a new match is joined instead.
    std::string vanishedReason;
    /// Why the player leaves when a join is refused for want of chips or during a pause. Empty: it is only counted.
    std::string refusedReason;
};

/// Keeps the player in a match: joins it, hears the client, and rejoins when the server falls silent.
class MatchSession {
public:
    explicit MatchSession(const MatchGame& game) : _game(game) {}

    /// Starts a visit, in place of any other. `onState(view, resynced)` hears every state; `resynced` marks the first
    /// after a lost connection. A join may fail at once, so call this last.
    template <class View, class Handler>
    void Open(std::shared_ptr<PokerClient> client, MatchVisit visit, Event<View>& states, Handler onState) {
        Subscribe(std::move(client), std::move(visit));
        _netEvents += states.Subscribe([this, onState](const View& view) { onState(view, NoteState()); });
        JoinAsync();
    }
    /// Ends the visit and leaves the match. A join still on its way is heard of no more.
    void Close();
    /// Once a frame: the watchdog.
    void Tick();

    /// The client of the last visit, also after `Close`.
    const std::shared_ptr<PokerClient>& Client() const { return _net; }
    /// A join of this visit has succeeded.
    bool IsJoined() const { return _joined; }
    bool IsFinished() const { return _finished; }
    /// A finished match may fall silent.
    void SetFinished(bool finished) { _finished = finished; }

    void SendReaction(std::string_view id) const;

    Event<std::string> Hinted;
    /// Never from a blocked player.
    Event<ReactionDto> Reacted;
    /// A join failed before any succeeded or any state came; it carries the visit's `failureHint`.
    Event<std::string> FirstJoinFailed;
    /// The visit cannot go on; it carries the toast.
    Event<std::string> Gone;

private:
    void Subscribe(std::shared_ptr<PokerClient> client, MatchVisit visit);
    void Reset();
    /// Says whether this is the first state after a resync.
    bool NoteState();
    Task<> JoinAsync();
    void OnJoinFailed(const std::string& message);
    void LeaveGone(const std::string& reason);

    MatchGame _game;
    MatchVisit _visit;
    std::shared_ptr<PokerClient> _net;
    Subscriptions _netEvents;

    int _visitNumber = 0;
    bool _entered = false;
    bool _joining = false;
    bool _joined = false;
    bool _stateSeen = false;
    bool _finished = false;
    bool _resyncPending = false;
    int _joinFailures = 0;
    double _lastStateTime = 0;
};

}  // namespace Devaze::Game
