/*
 * Calls the server procedures about players: profile, ranking, clubs, friends, private tables,
 * hand history, reports, blocking, chat preference and play limits. The methods build a JSON
 * payload and pass it to CallAsync, which sees to the session and reads the reply into a record; a
 * reply without data fails the task. The methods are plain functions, not coroutines, so the
 * payload is built before they return and a string_view argument need only live through the call.
 * Turning one into a coroutine would break that if it used the view after a wait.
 */
#include <algorithm>
#include <span>

#include "net/ClientCalls.h"
#include "net/Payload.h"
#include "platform/core/BuildSettings.h"
#include "platform/host/Device.h"

namespace Devaze::Net {

using namespace Platform;

namespace {

constexpr std::string_view kReportReasons[] = {"name", "behavior", "cheating", "chat"};
// A size_t, because std::min in ReportPayload needs the same type as context.size().
constexpr size_t kReportedMessages = 5;

// The reason must match the list exactly: "chat" is kept, while "Chat" or an empty text becomes
// "other". Without messages the context key is left out.
std::string ReportPayload(std::string_view userId, std::string_view reason, std::span<const ChatMsgDto> context) {
    if (std::ranges::count(kReportReasons, reason) == 0) reason = "other";
    if (context.empty()) return Payload("userId", Stripped(userId), "reason", reason);

    std::vector<Json::Raw> quoted;
    // Quotes the newest messages, taking the end of the list as newest: of 8, those at indexes 3
    // to 7 go out in their order. The min is required, since asking a span for more than it holds
    // is undefined.
    for (const ChatMsgDto& said : context.last(std::min(context.size(), kReportedMessages))) {
        quoted.push_back(
            {Payload("id", said.id, "userId", said.userId, "name", said.name, "text", said.text, "ts", said.ts)});
    }
    return Payload("userId", Stripped(userId), "reason", reason, "context", quoted);
}

}  // namespace

Task<ProfileDto> PokerClient::GetProfileAsync() {
    return CallAsync<ProfileDto>("get_profile");
}

// Name and avatar go out together, so a caller changing one must pass the current value of the
// other.
Task<ProfileResultDto> PokerClient::UpdateProfileAsync(std::string_view name, int avatar) {
    return CallAsync<ProfileResultDto>("update_profile", Payload("name", Stripped(name), "avatar", avatar));
}

// The board is sent as given, without Stripped.
Task<RankingDto> PokerClient::GetRankingAsync(std::string_view board, int limit) {
    return CallAsync<RankingDto>("get_ranking", Payload("board", board, "limit", limit));
}

Task<ClubsDto> PokerClient::GetClubsAsync() {
    return CallAsync<ClubsDto>("get_clubs");
}

Task<ClubResultDto> PokerClient::CreateClubAsync(std::string_view name) {
    return CallAsync<ClubResultDto>("club_create", Payload("name", Stripped(name)));
}

Task<ClubResultDto> PokerClient::JoinClubAsync(std::string_view id) {
    return CallAsync<ClubResultDto>("club_join", Payload("id", Stripped(id)));
}

Task<ClubResultDto> PokerClient::LeaveClubAsync() {
    return CallAsync<ClubResultDto>("club_leave");
}

Task<FriendsDto> PokerClient::GetFriendsAsync() {
    return CallAsync<FriendsDto>("get_friends");
}

Task<FriendChangeDto> PokerClient::FriendRequestAsync(std::string_view code) {
    return CallAsync<FriendChangeDto>("friend_request", Payload("code", Stripped(code)));
}

Task<FriendChangeDto> PokerClient::FriendActionAsync(std::string_view rpc, std::string_view userId) {
    // Whatever is not exactly accept or decline turns into a removal, so a misspelt name would
    // remove the friend.
    const std::string rpcId(rpc == "friend_accept" || rpc == "friend_decline" ? rpc : "friend_remove");
    return CallAsync<FriendChangeDto>(rpcId, Payload("userId", Stripped(userId)));
}

Task<FriendJoinDto> PokerClient::FriendJoinInfoAsync(std::string_view userId) {
    return CallAsync<FriendJoinDto>("friend_join", Payload("userId", Stripped(userId)));
}

// Asks the same procedure as WatchFriendAsync but joins nothing, and here an empty reply is an
// error.
Task<FriendWatchDto> PokerClient::FriendWatchInfoAsync(std::string_view userId) {
    return CallAsync<FriendWatchDto>("friend_watch", Payload("userId", Stripped(userId)));
}

Task<PrivateTableDto> PokerClient::CreatePrivateTableAsync(std::string_view tier, bool bots) {
    return CallAsync<PrivateTableDto>("create_private_table", Payload("tier", Stripped(tier), "bots", bots));
}

// Despite the procedure's name, no match is entered here; JoinMatchByIdAsync does that with an id
// and a code.
Task<PrivateTableDto> PokerClient::FindPrivateTableAsync(std::string_view code) {
    return CallAsync<PrivateTableDto>("join_private_table", Payload("code", Stripped(code)));
}

Task<HandHistoryDto> PokerClient::GetHandHistoryAsync() {
    return CallAsync<HandHistoryDto>("get_hand_history");
}

Task<HandReplyDto> PokerClient::GetHandAsync(std::string_view id) {
    return CallAsync<HandReplyDto>("get_hand", Payload("id", Stripped(id)));
}

Task<PlayerReportResultDto> PokerClient::ReportPlayerAsync(std::string_view userId, std::string_view reason,
                                                           const std::vector<ChatMsgDto>& context) {
    return CallAsync<PlayerReportResultDto>("report_player", ReportPayload(userId, reason, context));
}

Task<BlockResultDto> PokerClient::BlockPlayerAsync(std::string_view userId, bool block) {
    return CallAsync<BlockResultDto>(block ? "block_player" : "unblock_player", Payload("userId", Stripped(userId)));
}

Task<BlockedListDto> PokerClient::ListBlockedAsync() {
    return CallAsync<BlockedListDto>("list_blocked");
}

Task<ChatPrefResultDto> PokerClient::SetChatPrefAsync(bool on) {
    return CallAsync<ChatPrefResultDto>("chat_set_pref", Payload("on", on));
}

Task<ChatPrefResultDto> PokerClient::GetChatPrefAsync() {
    return CallAsync<ChatPrefResultDto>("chat_get_pref", "{}");
}

Task<RgDto> PokerClient::GetResponsibleAsync() {
    return CallAsync<RgDto>("get_responsible");
}

// Expects cents: a limit of 50 whole units is passed as 5000.
Task<RgResultDto> PokerClient::SetSpendLimitAsync(int limitCents) {
    return CallAsync<RgResultDto>("rg_set_limit", Payload("limitCents", limitCents));
}

// The confirming word is filled in here, so the player has to be asked before this is called.
Task<RgResultDto> PokerClient::PauseAsync(int days) {
    return CallAsync<RgResultDto>("rg_pause", Payload("days", days, "confirm", "PAUSAR"));
}

Task<ReportResultDto> PokerClient::ReportProblemAsync(const std::string& category, const std::string& message) {
    const DeviceFacts& device = Device::Current().Facts;
    // The inner braces go by position: version, platform, model.
    const ReportRequestDto request{category, message, {BuildSettings::kVersion, device.platform, device.model}};
    return CallAsync<ReportResultDto>("report_problem", Json::Write(request));
}

// The payload must already be JSON text, as it is sent unchanged.
Task<MetricsAckDto> PokerClient::SendMetricsAsync(const std::string& payload) {
    return CallAsync<MetricsAckDto>("metrics_track", payload);
}

}  // namespace Devaze::Net
