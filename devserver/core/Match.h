#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/core/Accounts.h"
#include "devserver/core/Sockets.h"

namespace Devaze::DevServer {

using Metadata = std::map<std::string, std::string>;

struct MatchInfo {
    Game Played = Game::Holdem;  ///< decides the opcode of its states
    std::string Name;            ///< as a friend's list shows it
    bool Tournament = false;
    bool Watchable = false;
    std::string Code;  ///< when not empty, a newcomer must bring it
};

/// A realtime table. It knows who is here and carries their messages; a game derives from it and adds the rules.
///
/// Each `OnJoin` that does not throw is followed by exactly one `OnLeave`: when the player leaves, stays disconnected
/// for too long, is dismissed, or the match ends. Coming back before that is free and calls neither. Bots are the
/// game's own affair. A match that nobody has been in for a while ends by itself.
class Match {
public:
    static constexpr double kTickSeconds = 0.1;
    static constexpr double kRejoinSeconds = 120;
    static constexpr double kEmptySeconds = 30;

    Match(Server& server, MatchInfo info);
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;
    virtual ~Match() = default;

    const std::string Id;
    const MatchInfo Info;

    /// Joined as a player, whether connected or not.
    bool HasPlayer(const std::string& userId) const;
    bool IsConnected(const std::string& userId) const;
    int SpectatorCount() const;
    /// Players and spectators, in the order they came.
    std::vector<std::string> Present() const;

    /// Whether one more player could sit down now.
    virtual bool HasRoom() const = 0;
    /// The player's seat number, or -1.
    virtual int SeatOf(const std::string& userId) const = 0;

    /// Ends the match as soon as the running handler or tick has returned.
    void End() { _ended = true; }
    bool HasEnded() const { return _ended; }

    void Send(const std::string& userId, int64_t op, const std::string& json);
    void Broadcast(int64_t op, const std::string& json);

protected:
    /// Seats the player and takes the buy-in, or throws a `Refusal` before changing anything.
    virtual void OnJoin(Account& player, const Metadata& metadata) = 0;
    /// Frees the seat and pays back what is owed.
    virtual void OnLeave(Account& player) = 0;
    /// A player's move. A `Refusal` goes back as a match error. `ReadPayload` reads the data.
    virtual void OnMessage(Account& player, int64_t op, const std::string& data) = 0;
    /// About every `kTickSeconds`, but a test may leap: compare deadlines with `Clock::Real()`.
    virtual void OnTick() {}
    /// Before the last `OnLeave`s, also when the server stops: the moment to hand back the bets on the table.
    virtual void OnEnd() {}
    /// The state as that player or spectator may see it, as JSON. Empty pushes nothing.
    virtual std::string ViewFor(const std::string& userId) const = 0;
    /// Whether a reaction reaches that viewer. It is asked once for each.
    virtual bool Sees(const std::string& /*viewerId*/, const std::string& /*senderId*/,
                      const std::string& /*reactionId*/) {
        return true;
    }

    /// Pushes everyone a fresh view once the tick has returned. Joins, leaves, disconnections and moves do so anyway.
    void Changed() { _changed = true; }
    /// Makes a player leave once the running handler or tick has returned.
    void Dismiss(const std::string& userId);

    /// Tell the other features how a hand or the match ended. They fill in the game, and ignore a bot's id.
    void ReportHand(const std::string& userId, const Outcome& outcome) const;
    void ReportMatch(const std::string& userId, const Outcome& outcome) const;

    Server& Host;

private:
    friend class MatchList;

    struct Member {
        std::string userId;
        bool seated = false;
        SocketId socket = 0;  ///< 0 while disconnected
        double disconnectedAt = 0;
        bool dismissed = false;
    };

    void Join(Account& account, SocketId socket, const Metadata& metadata);
    void Leave(std::string userId);
    void Disconnect(SocketId socket);
    void Receive(Account& sender, int64_t op, const std::string& data);
    void React(const Account& sender, const std::string& data);
    void Report(const Event<Account&, Outcome>& event, const std::string& userId, Outcome outcome) const;
    void Tick();
    void Flush();
    void Close();

    std::vector<Member> _members;
    double _occupiedAt = Clock::Real();
    double _pushedAt = 0;
    bool _changed = false;
    bool _ended = false;
};

}  // namespace Devaze::DevServer
