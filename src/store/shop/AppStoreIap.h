#pragma once

#include <functional>
#include <map>

#include "net/records/StoreRecords.h"
#include "platform/core/Task.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The place for purchases through a phone's app store. No build has one: `Enabled` is false, the operations do
/// nothing, and every purchase goes through the web store.
class AppStoreIap {
public:
    struct Item {
        std::string productId;
        std::string name;
        std::string badge;
        int chips = 0;
        int priceCents = 0;
        int stack = 0;
        bool pass = false;
    };

    /// Has the game server check a signed transaction and credit it.
    using Redeem = std::function<Task<IapAppleRedeemResultDto>(std::string signedTransaction)>;

    static constexpr bool Enabled = false;
    static const std::string PassProductId;
    static const std::vector<Item> Catalog;

    AppStoreIap(Redeem redeem, std::function<void(std::string_view)> toast, std::function<void()> catalogChanged)
        : _redeem(std::move(redeem)), _toast(std::move(toast)), _catalogChanged(std::move(catalogChanged)) {}

    /// The app store has told its prices.
    bool HasCatalog() const { return !_prices.empty(); }
    /// Empty for a product whose price it has not told.
    std::string PriceText(const std::string& productId) const;

    void Start() {}
    void Buy(const std::string& /*productId*/) {}
    void Restore() {}

private:
    Redeem _redeem;
    std::function<void(std::string_view)> _toast;
    std::function<void()> _catalogChanged;
    std::map<std::string, std::string> _prices;
};

}  // namespace Devaze::Game
