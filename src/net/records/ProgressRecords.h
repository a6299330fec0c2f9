/*
 * Plain records for what a player earns over time: missions, the season pass, achievements and the
 * sticker album. Each of the four has a state record with its entries and a claim reply that holds
 * `ok`, `error`, what was granted and the whole state again. After a successful claim the caller
 * can replace its old state with the one in the reply instead of adjusting counters itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Devaze::Net {

struct MissionDto {
    std::string id;
    std::string title;
    int target = 0;
    int progress = 0;
    int reward = 0;
    int xp = 0;
    bool claimed = false;
    bool ready = false;  ///< done and not yet claimed
};

struct MissionsDto {
    int chips = 0;
    std::vector<MissionDto> daily;
    std::vector<MissionDto> weekly;
    // A 32-bit count of milliseconds is wide enough for these two: a week is 604,800,000, below
    // the limit of 2,147,483,647. A span beyond about 24 days would not fit.
    int dailyResetInMs = 0;
    int weeklyResetInMs = 0;
    // A number here, though `MissionDto::ready` is a flag of the same name.
    int ready = 0;
};

struct MissionClaimDto {
    bool ok = false;
    std::string error;
    int granted = 0;
    int xp = 0;
    MissionsDto missions;
};

struct ItemRefDto {
    std::string kind;  ///< "frame", "title", "ticket", or another item kind
    std::string id;
    std::string name;
    int count = 0;
};

struct PassLevelDto {
    int level = 0;
    int free = 0;     ///< chips
    int premium = 0;  ///< chips
    // Not optional, so a level always has both item records. One that was never filled has empty
    // strings and a `count` of 0.
    ItemRefDto freeItem;
    ItemRefDto premiumItem;
    bool milestone = false;
    std::string freeState;  ///< "ready", "claimed", "locked" or "paywall"
    std::string premiumState;
};

struct PassDto {
    int chips = 0;
    int level = 0;
    int xp = 0;
    // With `xp` 1250, a floor of 1000 and `xpNext` 1500, the player is 250 of 500 through the
    // level, or half. Check that the two bounds differ before dividing, as both are 0 in a default
    // record.
    int xpFloor = 0;  ///< where this level starts
    int xpNext = 0;   ///< where the next starts
    bool premium = false;
    int maxLevel = 0;
    int ready = 0;
    std::vector<PassLevelDto> levels;
};

struct PassClaimDto {
    bool ok = false;
    std::string error;
    int granted = 0;
    int count = 0;  ///< levels claimed
    std::vector<ItemRefDto> items;
    PassDto pass;
};

struct AchievementItemDto {
    std::string kind;
    std::string id;
};

// `item` is absent when the reward has no item, and the whole reward is optional in
// `AchievementDto`. Reading the item's id therefore takes two tests.
struct AchievementRewardDto {
    int chips = 0;
    int xp = 0;
    std::optional<AchievementItemDto> item;
};

struct AchievementDto {
    std::string id;
    std::string title;
    std::string desc;
    int target = 0;
    int progress = 0;
    std::optional<AchievementRewardDto> reward;
    std::string status;  ///< "ready", "claimed", else in progress
    bool isNew = false;
};

struct AchievementsDto {
    int chips = 0;
    std::vector<AchievementDto> list;
    int ready = 0;
    int newCount = 0;
    int total = 0;
    int claimed = 0;
};

struct AchievementClaimDto {
    bool ok = false;
    std::string error;
    int granted = 0;
    int xp = 0;
    AchievementsDto achievements;
};

struct StickerDto {
    std::string id;
    std::string name;
    std::string rarity;
    int count = 0;  ///< 0 for a missing sticker
    int64_t firstAt = 0;
};

struct AlbumRewardDto {
    std::string title;  ///< a title id
    std::string titleName;
    int chips = 0;
    std::string frame;
};

struct AlbumPageDto {
    // Send this value and not the position in `pages`, since the two agree only if the list
    // happens to be ordered and numbered that way.
    int index = 0;  ///< the page number to claim with
    std::string name;
    AlbumRewardDto reward;
    bool complete = false;
    bool claimed = false;
    std::vector<StickerDto> stickers;
};

// The state of the album as a whole, with flags of its own beside those of each page, so a page
// can be claimed while the album is not.
struct AlbumInfoDto {
    bool complete = false;
    bool claimed = false;
    AlbumRewardDto reward;
};

struct AlbumDto {
    std::vector<AlbumPageDto> pages;
    AlbumInfoDto album;
    int owned = 0;
    int total = 0;
};

// `granted` is a full reward here, where the other claim replies use a chip count. `album` is the
// outer `AlbumDto`, so the flag for the whole album is reached as `album.album.claimed`.
struct AlbumClaimDto {
    bool ok = false;
    std::string error;
    AlbumRewardDto granted;
    AlbumDto album;
};

}  // namespace Devaze::Net
