/*
 * Lists the members of the reward, progress, item and store records for the JSON_RECORD macro, one
 * entry per type. The macro is given just the names written here, so a member added to a struct in
 * the headers stays unknown to it until it is added to the entry too. Where the reward and store
 * records nest, the inner type stands before the one that holds it.
 */
#include "net/records/ItemRecords.h"
#include "net/records/ProgressRecords.h"
#include "net/records/RewardRecords.h"
#include "net/records/StoreRecords.h"
#include "platform/core/JsonRecord.h"

namespace Devaze::Platform::Json::Detail {

using namespace Net;

JSON_RECORD(StreakMilestoneDto, day, chips, xp, title);
JSON_RECORD(NextStreakDto, day, daysLeft);
// `nextInMs` is an int, which has room for about 24.8 days of milliseconds. `milestone` and
// `nextMilestone` are optional, so having none differs from one full of zeros.
JSON_RECORD(DailyDto, canClaim, rewardIndex, reward, nextInMs, rewards, streak, bestStreak, forgiving, forgiveAvailable,
            milestone, nextMilestone, milestones);
JSON_RECORD(RescueDto, eligible, canClaim, nextInMs, amount);
JSON_RECORD(RewardsDto, chips, daily, rescue, missionsReady, passReady, achievementsNew);
JSON_RECORD(ClaimResultDto, ok, error, granted, bonus, milestone, xp, streak, forgave, rewards);
JSON_RECORD(WheelSegmentDto, id, kind, amount, ticket, label, chance);
// The wait is 64 bits wide here, unlike the int in DailyDto and RescueDto.
JSON_RECORD(WheelDto, available, reason, nextInMs, lastSegment, segments);
// The same members as a segment, less `chance`.
JSON_RECORD(WheelPrizeDto, id, kind, amount, ticket, label);
// `index` starts at 0, which is also the first segment, so on its own it cannot tell a failed spin
// from a stop there; `ok` does.
JSON_RECORD(WheelSpinDto, ok, error, index, prize, wheel);
JSON_RECORD(WelcomeRewardsDto, ticket, xp, chips);
JSON_RECORD(WelcomeBackDto, available, daysAway, rewards);
// `granted` is a WelcomeRewardsDto here, where ClaimResultDto and ReferralRedeemDto have an int.
JSON_RECORD(WelcomeClaimDto, ok, error, granted);
JSON_RECORD(ReferralMilestoneDto, count, label, reached);
JSON_RECORD(NextMilestoneDto, count, remaining, label);
// `nextMilestone` is a plain member, not an optional as in DailyDto, so when none is set its
// `count` is 0.
JSON_RECORD(ReferralDto, code, count, nextMilestone, milestones);
JSON_RECORD(ReferralRedeemDto, ok, error, granted);

JSON_RECORD(MissionDto, id, title, target, progress, reward, xp, claimed, ready);
JSON_RECORD(MissionsDto, chips, daily, weekly, dailyResetInMs, weeklyResetInMs, ready);
JSON_RECORD(MissionClaimDto, ok, error, granted, xp, missions);
JSON_RECORD(ItemRefDto, kind, id, name, count);
JSON_RECORD(PassLevelDto, level, free, premium, freeItem, premiumItem, milestone, freeState, premiumState);
JSON_RECORD(PassDto, chips, level, xp, xpFloor, xpNext, premium, maxLevel, ready, levels);
JSON_RECORD(PassClaimDto, ok, error, granted, count, items, pass);
JSON_RECORD(AchievementItemDto, kind, id);
JSON_RECORD(AchievementRewardDto, chips, xp, item);
JSON_RECORD(AchievementDto, id, title, desc, target, progress, reward, status, isNew);
JSON_RECORD(AchievementsDto, chips, list, ready, newCount, total, claimed);
JSON_RECORD(AchievementClaimDto, ok, error, granted, xp, achievements);
JSON_RECORD(StickerDto, id, name, rarity, count, firstAt);
JSON_RECORD(AlbumRewardDto, title, titleName, chips, frame);
JSON_RECORD(AlbumPageDto, index, name, reward, complete, claimed, stickers);
JSON_RECORD(AlbumInfoDto, complete, claimed, reward);
JSON_RECORD(AlbumDto, pages, album, owned, total);
JSON_RECORD(AlbumClaimDto, ok, error, granted, album);

JSON_RECORD(ItemViewDto, id, name, owned, track, level);
JSON_RECORD(EquippedDto, felt, frame, cardback, title, avatar);
JSON_RECORD(TicketViewDto, id, name, count);
JSON_RECORD(ItemsDto, felts, equipped, frames, cardbacks, avatars, titles, tickets);
JSON_RECORD(EquipResultDto, ok, error, items);
JSON_RECORD(CosmeticDto, kind, id, name, price, owned, equipped);
JSON_RECORD(CosmeticShopDto, chips, items);
JSON_RECORD(CosmeticBuyDto, ok, error, chips, items);

JSON_RECORD(StorePackDto, id, name, chips, priceCents, stack, badge, bonusPercent, discountPercent, firstBonus,
            dealBonus, priceText);
JSON_RECORD(StorePassDto, id, name, priceCents, bonusChips);
JSON_RECORD(StoreConfigDto, demo, packages, pass, appStore);
JSON_RECORD(OfferPaletteDto, bg1, bg2, ribbon, accent);
JSON_RECORD(SpecialOfferData, id, key, name, banner, symbol, palette, packageId, productId, packageName, percent,
            baseChips, bonusChips, totalChips, startsAt, endsAt);
// `now` travels with the offer because its times are on the server's clock: an `endsAt` 90,000
// above `now` leaves 90 seconds, whatever date the device shows.
JSON_RECORD(SpecialOfferDto, offer, now);
JSON_RECORD(IapAppleRedeemResultDto, ok, finish, duplicate, pass, chips, firstBonus, productId, error);

}  // namespace Devaze::Platform::Json::Detail
