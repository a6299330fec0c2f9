#pragma once

#include "devserver/blackjack/BlackjackTable.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// One table with stacks of its own; bots fill it when the waiting room's time is up. Between two rounds, whoever has
/// left or cannot pay the minimum goes out, and in a knock-out every few rounds the last in chips.
class BlackjackTournament final : public BlackjackTable {
public:
    static constexpr double kWaitingSeconds = 12;

    BlackjackTournament(Server& server, BlackjackRig& rig, const BjTournamentDto& rules);

    bool HasRoom() const override { return Now == Phase::Lobby && Count(Seats) < kSeats; }

    const std::string OfferId;

private:
    void OnJoin(Account& player, const Metadata& metadata) override;
    void OnLeave(Account& player) override;
    void OnTick() override;
    void OnEnd() override;
    int ChipsOf(const BlackjackPlace& seat) const override { return seat.stack; }
    void Pay(BlackjackPlace& seat, int amount) override { seat.stack += amount; }
    void OnRoundOver() override;
    BjTableDto TableFor(const std::string& userId) const override;

    bool IsKnockOut() const { return _rules.eliminateEvery > 0; }
    int Level() const;
    int PlayersLeft() const;
    int PrizeOf(int place) const;
    /// Of those still in: a player who has left, or else the shortest stack.
    BlackjackPlace& Last();
    /// Gives the seat the lowest place that is still free, and that place's prize.
    void Rank(BlackjackPlace& seat);
    void KnockOut(BlackjackPlace& seat, const char* reason);
    std::vector<BjRankDto> Ranking() const;

    BjTournamentDto _rules;
    std::vector<BjOutDto> _lastOut;
    bool _finished = false;
};

}  // namespace Devaze::DevServer
