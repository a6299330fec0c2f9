#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Devaze::Net {

struct StorePackDto {
    std::string id;
    std::string name;
    int chips = 0;
    int priceCents = 0;
    int stack = 0;  ///< how large a pile the shop draws
    std::string badge;
    int bonusPercent = 0;
    int discountPercent = 0;
    int firstBonus = 0;     ///< extra chips on a first purchase
    int dealBonus = 0;      ///< extra chips of the day's offer
    std::string priceText;  ///< when not empty, shown in place of `priceCents`
};

struct StorePassDto {
    std::string id;
    std::string name;
    int priceCents = 0;
    int bonusChips = 0;
};

struct StoreConfigDto {
    bool demo = false;
    std::vector<StorePackDto> packages;
    StorePassDto pass;
    bool appStore = false;  ///< the packs are sold through the app store
};

struct OfferPaletteDto {
    std::string bg1 = "#10306B";
    std::string bg2 = "#071638";
    std::string ribbon = "#D61F2C";
    std::string accent = "#F2C14E";
};

struct SpecialOfferData {
    std::string id;  ///< empty: no offer
    std::string key;
    std::string name;
    std::string banner;
    std::string symbol;
    OfferPaletteDto palette;
    std::string packageId;  ///< the web store's pack
    std::string productId;  ///< the app store's product
    std::string packageName;
    int percent = 0;
    int baseChips = 0;
    int bonusChips = 0;
    int totalChips = 0;
    int64_t startsAt = 0;  ///< on the server's clock
    int64_t endsAt = 0;
};

struct SpecialOfferDto {
    SpecialOfferData offer;
    int64_t now = 0;  ///< the server's clock in milliseconds since 1970 UTC, or 0
};

struct IapAppleRedeemResultDto {
    bool ok = false;
    bool finish = false;  ///< the store transaction may be closed
    bool duplicate = false;
    bool pass = false;
    int chips = 0;
    int firstBonus = 0;
    std::string productId;
    std::string error;
};

}  // namespace Devaze::Net
