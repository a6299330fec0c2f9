#pragma once

#include <string>

#include "devserver/poker/tables/PokerTable.h"

namespace Devaze::DevServer {

struct CashRules {
    std::string TierId;
    std::string Name;
    ConfigDto Blinds;
    int BuyIn = 0;
    BotLevel Level = BotLevel::Beginner;
    Game Played = Game::Holdem;
    int Seats = 6;
    /// Whether bots take the seats that people leave free.
    bool Bots = true;
};

/// Players come and go with chips from their wallets. Whoever leaves during a hand is paid when it ends.
class CashTable final : public PokerTable {
public:
    /// A table with a code is private: no quick join leads to it.
    CashTable(Server& server, CashRules rules, std::string code = {});

    const CashRules& Rules() const { return _rules; }
    bool HasRoom() const override;

private:
    void OnJoin(Account& player, const Metadata& metadata) override;
    void OnLeave(Account& player) override;
    void OnMessage(Account& player, int64_t op, const std::string& data) override;
    void OnEnd() override;

    ConfigDto Blinds() const override { return _rules.Blinds; }
    bool PrepareHand() override;
    bool IsDealtIn(const PokerSeat& seat) const override;
    void OnHandEnd(const PokerHand& hand) override;
    void Describe(TableViewDto& view, const std::string& viewerId) const override;

    bool IsInRunningHand(const PokerSeat& seat) const { return seat.DealtIn && HandIsRunning(); }
    void BalanceBots();
    void PayThoseWhoLeft();

    CashRules _rules;
    /// A hand has ended with `BotCrowd::Fresh` on: the next seats new bots.
    bool _renewBots = false;
};

}  // namespace Devaze::DevServer
