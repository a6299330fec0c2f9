/*
 * Calls the server procedures for lobbies, tournaments, video poker, rewards, items and purchases,
 * and holds CallTextAsync, the step through which CallAsync reaches the server. A call goes from
 * its method to CallAsync, then CallTextAsync, then WithSessionAsync, and the reply text comes
 * back to be read into a record. The claim, spin and purchase methods change no balance or item
 * list on the client, so a caller must use the reply or ask again. Some procedures are sent an
 * empty object and others no payload at all; keep that difference when editing.
 */
#include "net/ClientCalls.h"
#include "net/Payload.h"
#include "net/records/MttRecords.h"

namespace Devaze::Net {

using namespace Platform;

// The lambda owns copies of rpcId and payload, because it runs after this function has returned.
// It reads _session at that moment, so it uses the session WithSessionAsync has just ensured. On a
// 401 the call is not repeated: the session is ended, if the sign-in is still the same, and the
// error goes on to the caller.
Task<std::string> PokerClient::CallTextAsync(std::string rpcId, std::optional<std::string> payload) {
    return WithSessionAsync<std::string>(
        [this, rpcId, payload] { return Server().RpcAsync(_session, rpcId, payload); });
}

std::string PokerClient::JsonEscape(std::string_view text) {
    return Json::Escape(text);
}

Task<TierListDto> PokerClient::ListLobbyAsync() {
    return CallAsync<TierListDto>("list_tables");
}

Task<OmahaListDto> PokerClient::ListOmahaAsync() {
    return CallAsync<OmahaListDto>("omaha_tables", "{}");
}

Task<FreerollDto> PokerClient::GetFreerollAsync() {
    return CallAsync<FreerollDto>("get_freeroll");
}

Task<DailyChallengeDto> PokerClient::GetDailyAsync() {
    return CallAsync<DailyChallengeDto>("get_daily");
}

Task<CampaignDto> PokerClient::GetCampaignAsync() {
    return CallAsync<CampaignDto>("get_campaign");
}

Task<VpReplyDto> PokerClient::VideoPokerStateAsync() {
    return CallAsync<VpReplyDto>("vp_state");
}

Task<VpReplyDto> PokerClient::VideoPokerDealAsync(int coins, int denom) {
    return CallAsync<VpReplyDto>("vp_deal", Payload("coins", coins, "denom", denom));
}

// The flags carry no card names, so their order alone tells which place each one is for.
Task<VpReplyDto> PokerClient::VideoPokerDrawAsync(const std::vector<bool>& holds) {
    return CallAsync<VpReplyDto>("vp_draw", Payload("holds", holds));
}

Task<MttListDto> PokerClient::GetMttListAsync() {
    return CallAsync<MttListDto>("mtt_list");
}

// Registers without joining a match. The id goes through a request record and is not passed
// through Stripped, so it should be the one the list gave.
Task<MttRegisterDto> PokerClient::RegisterMttAsync(const std::string& tournamentId) {
    return CallAsync<MttRegisterDto>("mtt_register", Json::Write(MttRequestDto{tournamentId}));
}

Task<MttStatusDto> PokerClient::GetMttStatusAsync(const std::string& tournamentId) {
    return CallAsync<MttStatusDto>("mtt_status", Json::Write(MttRequestDto{tournamentId}));
}

Task<BjMttListDto> PokerClient::GetBjMttListAsync() {
    return CallAsync<BjMttListDto>("bjmtt_list");
}

// Blackjack tournaments have procedures and records of their own; an id from GetMttListAsync does
// not belong here.
Task<BjMttRegisterDto> PokerClient::RegisterBjMttAsync(const std::string& tournamentId) {
    return CallAsync<BjMttRegisterDto>("bjmtt_register", Json::Write(BjMttRequestDto{tournamentId}));
}

Task<BjMttStatusDto> PokerClient::GetBjMttStatusAsync(const std::string& tournamentId) {
    return CallAsync<BjMttStatusDto>("bjmtt_status", Json::Write(BjMttRequestDto{tournamentId}));
}

Task<RewardsDto> PokerClient::GetRewardsAsync() {
    return CallAsync<RewardsDto>("get_rewards");
}

Task<ClaimResultDto> PokerClient::ClaimDailyAsync() {
    return CallAsync<ClaimResultDto>("claim_daily");
}

Task<ClaimResultDto> PokerClient::ClaimRescueAsync() {
    return CallAsync<ClaimResultDto>("claim_rescue");
}

Task<MissionsDto> PokerClient::GetMissionsAsync() {
    return CallAsync<MissionsDto>("get_missions");
}

Task<MissionClaimDto> PokerClient::ClaimMissionAsync(std::string_view id) {
    return CallAsync<MissionClaimDto>("claim_mission", Payload("id", Stripped(id)));
}

Task<PassDto> PokerClient::GetPassAsync() {
    return CallAsync<PassDto>("get_pass");
}

Task<PassClaimDto> PokerClient::ClaimPassAsync(std::string_view track, int level) {
    return CallAsync<PassClaimDto>("claim_pass", Payload("track", track, "level", level));
}

// Shares claim_pass with ClaimPassAsync. Sending "all" in place of track and level is what selects
// the whole claim.
Task<PassClaimDto> PokerClient::ClaimPassAllAsync() {
    return CallAsync<PassClaimDto>("claim_pass", Payload("all", true));
}

Task<WheelDto> PokerClient::GetWheelAsync() {
    return CallAsync<WheelDto>("get_wheel");
}

// Sends no choice or stake; the outcome is whatever the reply says.
Task<WheelSpinDto> PokerClient::SpinWheelAsync() {
    return CallAsync<WheelSpinDto>("spin_wheel");
}

Task<AchievementsDto> PokerClient::GetAchievementsAsync() {
    return CallAsync<AchievementsDto>("get_achievements");
}

// Answers with the same record as GetAchievementsAsync, so a caller can show this reply without a
// second request.
Task<AchievementsDto> PokerClient::SeeAchievementsAsync() {
    return CallAsync<AchievementsDto>("see_achievements");
}

Task<AchievementClaimDto> PokerClient::ClaimAchievementAsync(std::string_view id) {
    return CallAsync<AchievementClaimDto>("claim_achievement", Payload("id", Stripped(id)));
}

// Uses the same procedure as the single claim, with "all" in place of the id.
Task<AchievementClaimDto> PokerClient::ClaimAllAchievementsAsync() {
    return CallAsync<AchievementClaimDto>("claim_achievement", Payload("all", true));
}

Task<AlbumDto> PokerClient::GetAlbumAsync() {
    return CallAsync<AlbumDto>("get_album", "{}");
}

Task<AlbumClaimDto> PokerClient::ClaimAlbumPageAsync(int page) {
    return CallAsync<AlbumClaimDto>("claim_album", Payload("page", page));
}

// The key is "album" here, not "all" as for the pass and the achievements. A single page sends
// {"page":3} to the same procedure.
Task<AlbumClaimDto> PokerClient::ClaimAlbumAllAsync() {
    return CallAsync<AlbumClaimDto>("claim_album", Payload("album", true));
}

Task<WelcomeBackDto> PokerClient::GetWelcomeBackAsync() {
    return CallAsync<WelcomeBackDto>("get_welcome_back", "{}");
}

Task<WelcomeClaimDto> PokerClient::ClaimWelcomeBackAsync() {
    return CallAsync<WelcomeClaimDto>("claim_welcome_back", "{}");
}

Task<SpecialOfferDto> PokerClient::GetSpecialOfferAsync() {
    return CallAsync<SpecialOfferDto>("get_special_offer");
}

Task<ReferralDto> PokerClient::GetReferralAsync() {
    return CallAsync<ReferralDto>("get_referral");
}

Task<ReferralRedeemDto> PokerClient::RedeemReferralAsync(std::string_view code) {
    return CallAsync<ReferralRedeemDto>("redeem_referral", Payload("code", Stripped(code)));
}

Task<ItemsDto> PokerClient::GetItemsAsync() {
    return CallAsync<ItemsDto>("get_items");
}

// Kind and id are sent as a pair, here and in BuyCosmeticAsync, so a caller must keep both from
// the item it shows.
Task<EquipResultDto> PokerClient::EquipItemAsync(std::string_view kind, std::string_view id) {
    return CallAsync<EquipResultDto>("equip_item", Payload("kind", Stripped(kind), "id", Stripped(id)));
}

Task<CosmeticShopDto> PokerClient::GetCosmeticShopAsync() {
    return CallAsync<CosmeticShopDto>("get_cosmetic_shop", "{}");
}

Task<CosmeticBuyDto> PokerClient::BuyCosmeticAsync(std::string_view kind, std::string_view id) {
    return CallAsync<CosmeticBuyDto>("buy_cosmetic", Payload("kind", Stripped(kind), "id", Stripped(id)));
}

// Hands the signed transaction to the server as text. It is not read on the client, and the reply
// record carries the outcome.
Task<IapAppleRedeemResultDto> PokerClient::RedeemAppleAsync(std::string_view signedTransaction) {
    return CallAsync<IapAppleRedeemResultDto>("iap_apple_redeem",
                                              Payload("signedTransaction", Stripped(signedTransaction)));
}

}  // namespace Devaze::Net
