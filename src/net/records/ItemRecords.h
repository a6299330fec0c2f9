/*
 * Plain records for the cosmetic items and tickets a player can own, what is equipped, and the
 * replies to equipping and buying. `ItemsDto` is the full picture, and both replies carry it back
 * next to `ok` and `error`.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Devaze::Net {

struct ItemViewDto {
    std::string id;
    std::string name;
    bool owned = false;
    std::string track;  ///< where it is earned: "season", "premium", "referral"...
    int level = 0;      ///< of that track
};

struct EquippedDto {
    std::string felt;
    std::string frame;
    std::string cardback;
    std::string title;
    int avatar = 0;
};

struct TicketViewDto {
    std::string id;
    std::string name;
    int count = 0;
};

struct ItemsDto {
    std::vector<ItemViewDto> felts;
    EquippedDto equipped;
    std::vector<ItemViewDto> frames;
    std::vector<ItemViewDto> cardbacks;
    std::vector<ItemViewDto> avatars;
    std::vector<ItemViewDto> titles;
    std::vector<TicketViewDto> tickets;
};

struct EquipResultDto {
    bool ok = false;
    std::string error;
    std::optional<ItemsDto> items;  ///< absent says nothing about what is owned
};

struct CosmeticDto {
    std::string kind;
    std::string id;
    std::string name;
    int price = 0;
    bool owned = false;
    bool equipped = false;
};

struct CosmeticShopDto {
    int chips = 0;
    std::vector<CosmeticDto> items;
};

// `items` is a plain member here, unlike the optional in `EquipResultDto`. A default record
// therefore has empty lists that look like owning nothing, so check `ok` before replacing a known
// inventory with them.
struct CosmeticBuyDto {
    bool ok = false;
    std::string error;
    int chips = 0;
    ItemsDto items;
};

}  // namespace Devaze::Net
