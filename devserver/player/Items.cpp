/*
 * Keeps the items and tickets that each player has, and answers the requests that list and equip
 * them. Owned ids, tickets, felt and cardback live in `_belongings`, while frame, title and avatar
 * sit in the account; Worn hides that split from Equip and Wears. Grant is the way in for new
 * items and tickets, and SpendTicket the way out for tickets. Equip replies with a fresh View even
 * when it refuses, so the reply shows the state as it now stands.
 */
#include "devserver/player/Items.h"

#include <algorithm>

namespace Devaze::DevServer {

Items::Items(Server& server) : Feature(server) {
    Serve("get_items", &Items::View);
    Serve("equip_item", &Items::Equip);
}

ItemsDto Items::View(Account& player) {
    const auto listOf = [&](std::string_view kind) {
        std::vector<ItemViewDto> list;
        for (const Item& item : AllItems()) {
            if (item.Kind != kind) continue;
            list.push_back({std::string(item.Id), std::string(item.Name), Owns(player, kind, item.Id),
                            std::string(item.Track), item.Level});
        }
        return list;
    };
    const Belongings& mine = _belongings[player];
    ItemsDto view{.felts = listOf("felt"),
                  .equipped = {mine.felt, player.frame, mine.cardback, player.title, player.avatar},
                  .frames = listOf("frame"),
                  .cardbacks = listOf("cardback"),
                  .avatars = listOf("avatar"),
                  .titles = listOf("title")};
    for (const TicketKind& kind : kTicketKinds) {
        const std::string id(kind.Id);
        view.tickets.push_back({id, std::string(kind.Name), Tickets(player, id)});
    }
    return view;
}

bool Items::Owns(const Account& player, std::string_view kind, std::string_view id) {
    // An avatar's id is its number as text: "12" is everyone's, "13" has to be in `owned`. Text
    // that does not parse counts as 0 and goes on to the lookup.
    if (const int number = Text::ParseInt(id).value_or(0); kind == "avatar" && number >= 1 && number <= kFreeAvatars) {
        return true;
    }
    const auto& owned = _belongings[player].owned;
    const auto ids = owned.find(std::string(kind));
    return ids != owned.end() && std::ranges::count(ids->second, id) > 0;
}

bool Items::Wears(Account& player, const Item& item) {
    const std::string* worn = Worn(player, item.Kind);
    return worn && *worn == item.Id;
}

// Tickets add up, while granting an owned item again changes nothing. A caller may therefore
// repeat the grant of an item, but not that of a ticket.
void Items::Grant(const Account& player, std::string_view kind, std::string_view id, int count) {
    Belongings& mine = _belongings[player];
    if (kind == "ticket" && FindBy(kTicketKinds, &TicketKind::Id, id)) {
        mine.tickets[std::string(id)] += count;
    } else if (!FindItem(kind, id)) {
        throw Error("The catalogue has no " + std::string(kind) + " " + std::string(id));
    } else if (!Owns(player, kind, id)) {
        mine.owned[std::string(kind)].emplace_back(id);
    }
}

EquipResultDto Items::Equip(Account& player, const EquipRequest& request) {
    std::string* worn = Worn(player, request.kind);
    if (!worn) return {.error = "Este item não pode ser equipado.", .items = View(player)};
    // Ownership is looked up under the requested kind, so an id owned as a felt cannot be worn as
    // a cardback.
    if (!request.id.empty() && !Owns(player, request.kind, request.id)) {
        return {.error = "Você ainda não tem este item.", .items = View(player)};
    }
    *worn = request.id;
    return {.ok = true, .items = View(player)};
}

int Items::Tickets(const Account& player, const std::string& tournamentId) {
    const auto& tickets = _belongings[player].tickets;
    // Looks before it reads, so that asking adds no zero entry to the map.
    return tickets.contains(tournamentId) ? tickets.at(tournamentId) : 0;
}

void Items::SpendTicket(const Account& player, const std::string& tournamentId) {
    if (Tickets(player, tournamentId) < 1) throw Refusal("ingressos insuficientes");
    // The check above proves that the entry exists and is at least 1, so the count cannot fall
    // below zero.
    --_belongings[player].tickets[tournamentId];
}

std::string* Items::Worn(Account& player, std::string_view kind) {
    if (kind == "frame") return &player.frame;
    if (kind == "title") return &player.title;
    if (kind == "felt") return &_belongings[player].felt;
    if (kind == "cardback") return &_belongings[player].cardback;
    // An avatar ends here too: it is chosen through Profiles::Update, and Equip refuses it.
    return nullptr;
}

}  // namespace Devaze::DevServer
