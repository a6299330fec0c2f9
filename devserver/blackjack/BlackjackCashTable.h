#pragma once

#include "devserver/blackjack/BlackjackTable.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// Bets come straight from the wallet, and winnings go straight back. The hand of a player who leaves stands as it is.
class BlackjackCashTable final : public BlackjackTable {
public:
    BlackjackCashTable(Server& server, BlackjackRig& rig, const BjTierDto& tier);

    bool HasRoom() const override { return Count(Seats) < kSeats; }

    const std::string OfferId;

private:
    void OnJoin(Account& player, const Metadata& metadata) override;
    void OnLeave(Account& player) override;
    void OnEnd() override;
    /// A busy server's table has no seat free.
    int BotsWanted() const;
    int ChipsOf(const BlackjackPlace& seat) const override;
    void Pay(BlackjackPlace& seat, int amount) override;
    void OnRoundOver() override;
    BjTableDto TableFor(const std::string& userId) const override;

    int _bots;
};

}  // namespace Devaze::DevServer
