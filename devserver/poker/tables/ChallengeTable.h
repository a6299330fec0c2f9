#pragma once

#include <functional>
#include <optional>
#include <string>

#include "devserver/poker/tables/PokerTable.h"

namespace Devaze::DevServer {

struct ChallengeScore {
    int Stack = 0;
    int Hands = 0;
    /// The table closed before the last hand.
    bool Abandoned = false;
    /// It was played to its end, with more chips than the opponent.
    bool Victory = false;
};

struct ChallengeRules {
    std::string Id;
    std::string Kind;
    std::string Title;
    std::string Opponent;
    BotStyle Style = BotStyle::Balanced;
    int Stack = 0;
    ConfigDto Blinds;
    int MaxHands = 0;
    /// Called once at the end, to grant the prizes. The table fills in what the score and these rules tell.
    std::function<ChallengeResultDto(Account& player, const ChallengeScore& score)> Judge;
};

/// One player against one bot, with chips that are not the wallet's, until one of them has none or the hands run out.
/// It waits for a player who has left for as long as an empty match lives.
class ChallengeTable final : public PokerTable {
public:
    ChallengeTable(Server& server, std::string playerId, ChallengeRules rules);

    /// The player's table for that challenge, while it has no result, or null.
    static const ChallengeTable* FindFor(Server& server, const Account& player, const std::string& challengeId);

    bool HasRoom() const override { return false; }
    bool HasBegun() const { return !Seats.empty(); }

private:
    void OnJoin(Account& player, const Metadata& metadata) override;
    void OnLeave(Account& player) override { Abandon(player.id); }
    void OnEnd() override;

    ConfigDto Blinds() const override { return _rules.Blinds; }
    bool PrepareHand() override { return IsConnected(_playerId); }
    void OnHandEnd(const PokerHand& hand) override;
    void Describe(TableViewDto& view, const std::string& viewerId) const override;

    const PokerSeat& Player() const { return Seats.front(); }
    const PokerSeat& Opponent() const { return Seats.back(); }
    void Conclude(bool abandoned);

    const std::string _playerId;
    const ChallengeRules _rules;
    std::optional<ChallengeResultDto> _result;
};

}  // namespace Devaze::DevServer
