#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/core/Match.h"
#include "devserver/poker/PokerRig.h"

namespace Devaze::DevServer {

enum class BotLevel { Beginner, Intermediate, Advanced, Expert };

struct PokerSeat {
    int Number = 0;
    std::string UserId;
    std::string Name;
    int Avatar = 0;
    std::string Frame;
    std::optional<BotStyle> Bot;
    /// A running hand changes it only as it ends.
    int Stack = 0;
    bool DealtIn = false;
    /// The player is gone, and the seat folds whenever its turn comes.
    bool Left = false;
};

/// Deals one hand after another at a pace that the app can show, plays for the bots and for those who run out of time,
/// and tells each viewer what they may see. Who sits, what it costs and when it ends is up to the kind of table.
class PokerTable : public Match {
public:
    static constexpr int kMaxSeats = 9;
    static constexpr int kTurnSeconds = 20;
    /// How long a finished hand stays on the table.
    static constexpr double kResultSeconds = 4;

    int SeatOf(const std::string& userId) const override;
    /// The people who have a seat and have not left.
    int PeopleCount() const;
    /// The table as that player or spectator sees it.
    TableViewDto View(const std::string& userId) const;

protected:
    static constexpr double kFirstDealSeconds = 1;

    /// `kind` goes into the records of its hands.
    PokerTable(Server& server, MatchInfo info, std::string kind);

    virtual ConfigDto Blinds() const = 0;
    /// Asked at each tick between hands, with the last one cleared away: whether to deal now.
    virtual bool PrepareHand() = 0;
    virtual bool IsDealtIn(const PokerSeat& seat) const { return seat.Stack > 0; }
    /// The seats have their winnings by now.
    virtual void OnHandEnd(const PokerHand& hand) = 0;
    /// Adds what only this kind of table knows.
    virtual void Describe(TableViewDto& view, const std::string& viewerId) const = 0;

    void OnMessage(Account& player, int64_t op, const std::string& data) override;
    void OnTick() override;

    /// These take the lowest free seat.
    const PokerSeat& SeatPlayer(const Account& player, int stack);
    const PokerSeat& SeatBot(BotLevel level, int stack);
    const PokerSeat& SeatBot(const std::string& name, BotStyle style, int stack);
    void FreeSeat(const std::string& userId);
    PokerSeat* FindSeat(const std::string& userId) { return FindBy(Seats, &PokerSeat::UserId, userId); }
    /// Marks the seat as left. With nobody to watch it, a running hand is played out at once.
    void Abandon(const std::string& userId);

    bool HandIsRunning() const { return _hand && !_hand->IsComplete(); }
    /// Takes the hand off the table. The bets of a running one never left the seats.
    void ClearHand();
    int HandsDealt() const { return _handsDealt; }
    /// The chips in front of the seat, without those that it has bet.
    int StackOf(const PokerSeat& seat) const;
    /// Puts off the next deal.
    void Pause(double seconds);
    /// Deals no more, and leaves the last hand on show.
    void Stop() { _stopped = true; }

    PokerRig& Rig() const;

    /// By number.
    std::vector<PokerSeat> Seats;

private:
    const PokerSeat& TakeSeat(PokerSeat seat);
    const PokerSeat* SeatToAct() const;
    void StartHand();
    void Deal(HandSetup& setup) const;
    void Step();
    ActionDto MoveFor(const PokerSeat& seat) const;
    void AfterMove(double dealSeconds);
    void FinishHand();

    // PokerTableViews.cpp
    std::string ViewFor(const std::string& userId) const override;
    const HandPlayer* HandOf(const PokerSeat& seat) const;
    Cards VisibleHole(const PokerSeat& seat, const std::string& viewerId) const;
    PlayerViewDto SeatView(const PokerSeat& seat, const std::string& viewerId) const;
    void DescribeHand(TableViewDto& view, const std::string& viewerId) const;
    HandRecordDto RecordFor(const PokerSeat& hero) const;

    const std::string _kind;
    std::optional<PokerHand> _hand;
    int _handsDealt = 0;
    int _botsSeated = 0;
    int _button = -1;
    double _movedAt = Clock::Real();
    double _pauseSeconds = 0;  ///< from `_movedAt` to the table's own next step
    bool _stopped = false;
};

/// Its words are those that the app looks for.
inline Refusal TableIsFull() {
    return Refusal("o jogo está cheio", 409);
}

}  // namespace Devaze::DevServer
