#pragma once

#include <string>

#include "devserver/Feature.h"
#include "devserver/poker/PokerCatalog.h"

namespace Devaze::DevServer {

/// The lobby's lists, and the ways into cash tables and tournaments.
class Poker final : public Feature {
public:
    explicit Poker(Server& server);

    /// Raised for each reply of "list_tables", so that another game can add its lists.
    Event<TierListDto&> Listing;
    /// A finished hand, for each person who was dealt in and as that person saw it.
    Event<Account&, HandRecordDto> HandRecorded;

    PokerRig Rig;

private:
    struct JoinRequest {
        std::string tier;
        std::string tournament;
        std::string campo;
        BOOST_DESCRIBE_CLASS(JoinRequest, (), (tier, tournament, campo), (), ())
    };

    TierListDto List(Account& caller);
    template <class Row>
    std::vector<Row> TierRows(const std::vector<CashRules>& tiers) const;
    TournamentDto TournamentRow(const TournamentRules& rules) const;
    CampoDto PresetRow(const Account& caller, const PokerCatalog::Preset& preset);
    bool IsUnlocked(const Account& caller, const PokerCatalog::Preset& preset);

    QuickJoinDto QuickJoin(Account& caller, const JoinRequest& request);
    QuickJoinDto JoinPreset(const Account& caller, const PokerCatalog::Preset& preset);
    QuickJoinDto JoinCash(const Account& caller, const CashRules& rules);
    QuickJoinDto JoinTournament(const Account& caller, const TournamentRules& rules);
};

}  // namespace Devaze::DevServer
