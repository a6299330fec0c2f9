#pragma once

#include <functional>

#include "devserver/Server.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// How long a card game waits, in seconds. Tests and scenes change these.
struct Pace {
    double Room = 8;  ///< for more people, before bots take the empty seats
    double Turn = 20;
    double Bot = 1.5;
};

/// One match of Truco or Coringa. People gather in a waiting room; when it is full or its time is up they pay the
/// stake and bots take the empty seats. A bot also takes over from whoever leaves, and that stake is lost. The winners
/// share nine tenths of all stakes.
class StakedMatch : public Match {
public:
    struct Terms {
        int players = 0;
        int stake = 0;
        int winners = 1;
        std::string rules;  ///< whatever else two players must agree on to share a table

        bool operator==(const Terms&) const = default;
    };

    /// For a join procedure: the match on those terms in which the caller still plays, or one with room, or a new
    /// `T(server, terms, arguments...)`. Refuses a caller who may not play or cannot pay.
    template <class T, class... Arguments>
    static QuickJoinDto Find(Server& server, const Account& caller, const Terms& terms, Arguments&&... arguments) {
        const auto find = [&](auto test) {
            return server.Matches.FindIf<T>(
                [&](const StakedMatch& match) { return match.Table == terms && test(match); });
        };
        const T* match = find([&](const StakedMatch& own) { return own.HasPlayer(caller.id) && !own.IsFinished(); });
        if (match) return {match->Id};

        server.CheckMayPlay(caller);
        CheckStake(caller, terms.stake);
        match = find([](const StakedMatch& open) { return open.HasRoom(); });
        return {(match ? *match : server.Matches.Open<T>(terms, std::forward<Arguments>(arguments)...)).Id};
    }

    const Terms Table;

    bool HasRoom() const final;
    int SeatOf(const std::string& userId) const final;

protected:
    struct Seat {
        std::string userId;  ///< empty while the seat is free
        std::string name;
        int avatar = 0;
        std::string frame;
        bool isBot = false;
    };

    /// `moveOp` is the opcode of the game's moves. The pace must outlive the match.
    StakedMatch(Server& server, MatchInfo info, Terms terms, int64_t moveOp, const Pace& pace);

    /// Every seat is taken and paid for: deal, and call `Await` or `Pause`.
    virtual void Begin() = 0;
    /// A person's move during play; it may throw a `Refusal`.
    virtual void OnMove(int seat, const std::string& data) = 0;
    /// The wait is over: move for the seat that was awaited, or go on after a pause; then wait again, or `Finish`.
    virtual void OnDue() = 0;

    /// Waits for a move of that seat: a turn's time for a person, a moment for a bot. Either gets the extra seconds
    /// on top, for a deal that the screens are still showing.
    void Await(int seat, double extraSeconds = 0);
    void Pause(double seconds);
    /// Pays and reports. The last view stays up for as long as someone is there.
    void Finish(const std::function<bool(int seat)>& won);

    const std::vector<Seat>& Seats() const { return _seats; }
    bool IsPlaying() const { return _phase == Phase::Playing; }
    bool IsFinished() const { return _phase == Phase::Finished; }

    /// A view with everything but the game: the terms, the phase, the clock and the seats.
    template <class View>
    View TableView(const std::string& userId) const {
        View view;
        view.tableId = Id;
        view.matchPhase = IsPlaying() ? "playing" : IsFinished() ? "finished" : "lobby";
        view.players = Table.players;
        view.stake = Table.stake;
        view.prize = Prize();
        view.mySeat = SeatOf(userId);
        view.secondsLeft = SecondsLeft();
        for (int number = 0; number < Table.players; ++number) {
            const Seat& seat = _seats[number];
            if (seat.userId.empty()) continue;
            const bool connected = seat.isBot || IsConnected(seat.userId);
            view.seats.push_back({number, seat.userId, seat.name, seat.avatar, seat.frame, seat.isBot, connected});
        }
        return view;
    }

private:
    enum class Phase { Waiting, Playing, Finished };

    static void CheckStake(const Account& player, int stake);
    int Prize() const;
    int SecondsLeft() const;
    Account* PersonAt(int seat) const;
    void SeatBot(int seat);
    void Start();

    void OnJoin(Account& player, const Metadata& metadata) final;
    void OnLeave(Account& player) final;
    void OnMessage(Account& player, int64_t op, const std::string& data) final;
    void OnTick() final;
    void OnEnd() final;

    const int64_t _moveOp;
    const Pace& _pace;
    std::vector<Seat> _seats;
    Phase _phase = Phase::Waiting;
    int _awaited = -1;
    /// The end of the wait as the views show it, and the earlier moment at which a bot moves.
    double _deadline = 0;
    double _botMovesAt = 0;
};

}  // namespace Devaze::DevServer
