#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devserver/blackjack/BlackjackRig.h"
#include "devserver/blackjack/BlackjackRules.h"
#include "devserver/core/Match.h"

namespace Devaze::DevServer {

struct BlackjackPlace : BjSeatDto {
    int LastBet = 0;
    /// The player has gone, and the seat stays until the round is over.
    bool Left = false;
    double Deadline = 0;
    /// This round's fixed cards still to come.
    Cards Fixed;
};

/// Round after round of blackjack at five seats that all play at once. A subclass says who sits down, whose chips they
/// bet, and what happens between two rounds.
class BlackjackTable : public Match {
public:
    static constexpr int kSeats = 5;
    static constexpr double kBetSeconds = 15;
    /// Once everyone has bet, a bet can still be taken back for this long.
    static constexpr double kLastCallSeconds = 3;
    static constexpr double kTurnSeconds = 20;
    static constexpr double kResultSeconds = 5;

    int SeatOf(const std::string& userId) const override;
    int People() const;

protected:
    enum class Phase { Lobby, Betting, Insurance, Player, Done };

    BlackjackTable(Server& server, MatchInfo info, BlackjackRig& rig);

    /// What the seat can still bet.
    virtual int ChipsOf(const BlackjackPlace& seat) const = 0;
    /// A negative amount takes chips.
    virtual void Pay(BlackjackPlace& seat, int amount) = 0;
    /// The result has been shown for long enough. It calls `StartBetting` for another round.
    virtual void OnRoundOver() = 0;
    virtual BjTableDto TableFor(const std::string& userId) const;

    BlackjackPlace* PlaceOf(const std::string& userId);
    /// Both need a free seat.
    void SeatPerson(const Account& player);
    void SeatBot();
    /// Takes the cards and the bets of the last round away.
    void ClearFelt();
    void StartBetting();
    void Bet(BlackjackPlace& seat, int amount);
    void OnTick() override;

    /// Whole seconds up to `Deadline`.
    int SecondsLeft() const { return Deadline ? SecondsUntil(*Deadline) : 0; }

    /// By seat number, without the empty ones.
    std::vector<BlackjackPlace> Seats;
    Phase Now = Phase::Lobby;
    /// When the phase ends by itself.
    std::optional<double> Deadline;
    int RoundsPlayed = 0;
    int MinBet = 0;
    int MaxBet = 0;

private:
    static int SecondsUntil(double deadline);
    void OnMessage(Account& player, int64_t op, const std::string& data) override;
    std::string ViewFor(const std::string& userId) const override;
    void TakeSeat(BjSeatDto who);
    bool IsHere(const BlackjackPlace& seat) const { return seat.isBot || IsConnected(seat.userId); }

    // BlackjackRound.cpp
    void Stake(BlackjackPlace& seat, int amount);
    void TickBetting();
    void Deal();
    std::string Draw(Cards& fixed);
    void Insure(BlackjackPlace& seat, bool take);
    void TickInsurance();
    void StartPlay();
    void Play(BlackjackPlace& seat, std::string_view type);
    void Split(BlackjackPlace& seat);
    void MoveOn(BlackjackPlace& seat);
    void TickPlay();
    void SettleRound();

    BlackjackRig& _rig;
    Cards _shoe;
    Cards _dealer;
    Cards _dealerFixed;
    /// Bots and the dealer wait until then, so that the screens can show the cards arriving.
    double _quietUntil = 0;
};

}  // namespace Devaze::DevServer
