/*
 * Holds a fixed table of products, whose ids are the app id plus a suffix, and looks up a price
 * text by id.
 */
#include "store/shop/AppStoreIap.h"

#include "platform/core/BuildSettings.h"

namespace Devaze::Game {
namespace {

std::string ProductId(const char* suffix) {
    return std::string(BuildSettings::kAppId) + suffix;
}

}  // namespace

// Has to stand above `Catalog`: statics of one file are initialised in order of definition, and
// the table's last row copies this string.
const std::string AppStoreIap::PassProductId = ProductId(".passe");

// Prices are in cents: 490 is R$ 4,90.
const std::vector<AppStoreIap::Item> AppStoreIap::Catalog{
    {ProductId(".fichas.maleta"), "Maleta", "", 150'000, 490, 3},
    {ProductId(".fichas.cofre"), "Cofre", "", 400'000, 990, 4},
    {ProductId(".fichas.banca"), "Banca", "Mais popular", 900'000, 1990, 5},
    {ProductId(".fichas.tesouro"), "Tesouro", "", 1'400'000, 2990, 6},
    {ProductId(".fichas.imperio"), "Império", "", 2'500'000, 4990, 7},
    {ProductId(".fichas.lenda"), "Lenda", "Maior desconto", 5'500'000, 9990, 8},
    {PassProductId, "Passe Premium", "", 50'000, 2990, 0, true},
};

std::string AppStoreIap::PriceText(const std::string& productId) const {
    const auto price = _prices.find(productId);
    return price == _prices.end() ? "" : price->second;
}

}  // namespace Devaze::Game
