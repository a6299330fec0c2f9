/*
 * Lists the items on sale and sells them for chips, while `Items` keeps track of who owns and
 * wears what. Both calls take their goods from the shared catalog, so a new shop row there appears
 * here without further code.
 */
#include "devserver/player/CosmeticShop.h"

namespace Devaze::DevServer {
namespace {

bool IsForSale(const Item& item) {
    return item.Track == "shop";
}

}  // namespace

CosmeticShop::CosmeticShop(Server& server) : Feature(server), _items(server.Get<Items>()) {
    Serve("get_cosmetic_shop", &CosmeticShop::View);
    Serve("buy_cosmetic", &CosmeticShop::Buy);
}

CosmeticShopDto CosmeticShop::View(Account& caller) {
    CosmeticShopDto shop{.chips = caller.chips};
    for (const Item& item : AllItems()) {
        if (!IsForSale(item)) continue;
        shop.items.push_back({.kind = std::string(item.Kind),
                              .id = std::string(item.Id),
                              .name = std::string(item.Name),
                              .price = item.Price,
                              .owned = _items.Owns(caller, item.Kind, item.Id),
                              .equipped = _items.Wears(caller, item)});
    }
    return shop;
}

CosmeticBuyDto CosmeticShop::Buy(Account& caller, const EquipRequest& request) {
    // Reads the account when called, so a reply after the purchase shows the new balance and
    // items. An empty error means success.
    const auto reply = [&](std::string error) {
        return CosmeticBuyDto{.ok = error.empty(), .error = error, .chips = caller.chips, .items = _items.View(caller)};
    };
    const Item* item = FindItem(request.kind, request.id);
    if (!item || !IsForSale(*item)) return reply("Este item não está à venda.");
    if (_items.Owns(caller, item->Kind, item->Id)) return reply("Você já tem este item.");
    if (caller.chips < item->Price) return reply("Fichas insuficientes.");

    // All checks are done by now, so a refusal costs nothing. With 5,000 chips, the "neon" frame
    // at 4,000 leaves 1,000.
    caller.Debit(item->Price);
    _items.Grant(caller, item->Kind, item->Id);
    return reply("");
}

}  // namespace Devaze::DevServer
