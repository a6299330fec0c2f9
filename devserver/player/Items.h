#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "devserver/player/ItemCatalog.h"
#include "net/records/ItemRecords.h"

namespace Devaze::DevServer {

/// The frame, title and avatar in use are the account's own, since other players see them.
struct Belongings {
    std::map<std::string, std::vector<std::string>> owned;  ///< ids by kind
    std::map<std::string, int> tickets;
    std::string felt;
    std::string cardback;
};
BOOST_DESCRIBE_STRUCT(Belongings, (), (owned, tickets, felt, cardback))

struct EquipRequest {
    std::string kind;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(EquipRequest, (), (kind, id))

/// What each player owns and wears, and their tournament tickets.
class Items final : public Feature {
public:
    /// The avatars from 1 to this are everyone's.
    static constexpr int kFreeAvatars = 12;

    explicit Items(Server& server);

    ItemsDto View(Account& player);
    bool Owns(const Account& player, std::string_view kind, std::string_view id);
    bool Wears(Account& player, const Item& item);
    /// Gives an item of the catalogue; of the kind "ticket", `count` tickets. Anything else is an `Error`.
    void Grant(const Account& player, std::string_view kind, std::string_view id, int count = 1);
    /// An empty id takes the item off.
    EquipResultDto Equip(Account& player, const EquipRequest& request);

    int Tickets(const Account& player, const std::string& tournamentId);
    /// Refuses with "ingressos insuficientes" when the player has none.
    void SpendTicket(const Account& player, const std::string& tournamentId);

private:
    /// Where the id of the item in use is kept; null for a kind that is not worn.
    std::string* Worn(Account& player, std::string_view kind);

    PerAccount<Belongings> _belongings{Host, "items"};
};

}  // namespace Devaze::DevServer
