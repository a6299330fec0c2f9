#pragma once

#include "devserver/player/Items.h"

namespace Devaze::DevServer {

/// Sells the items of the track "shop" for chips.
class CosmeticShop final : public Feature {
public:
    explicit CosmeticShop(Server& server);

private:
    CosmeticShopDto View(Account& caller);
    CosmeticBuyDto Buy(Account& caller, const EquipRequest& request);

    Items& _items;
};

}  // namespace Devaze::DevServer
