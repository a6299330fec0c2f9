/*
 * Checks what the client's procedure calls send and how it takes the replies. Most tests run a
 * call to its end and compare the name and exact payload that the server recorded; the last one
 * scripts good, bad and refused replies. Exact text matters here because it also shows escaping,
 * field order and which fields are left out.
 */
#include "net/ClientFixture.h"
#include "net/records/MttRecords.h"
#include "platform/core/BuildSettings.h"
#include "platform/host/Device.h"

namespace Devaze::Net {
namespace {

class ProceduresTest : public GuestFixture {
protected:
    /// "id payload" of the call that a task makes.
    template <class T>
    std::string Asked(Task<T> task) {
        // Waits for the call to finish and ignores how it ended, so a procedure needs no fitting
        // reply for its payload to be checked. The last recorded call is then the one this task
        // made.
        FailureOf(task);
        return controls.Calls.back().Name + " " + controls.Calls.back().Payload;
    }
};

TEST_F(ProceduresTest, PayloadsAreExact) {
    Device device;
    device.Facts.model = "Modelo 1";
    PokerClient& c = *client;
    // The entries run in order, each call finishing before the next begins. Some payloads differ
    // from the arguments on purpose: a club name loses its quotes and backslash, so two spaces
    // stay where the backslash stood; "club_leave" is no friend action and becomes friend_remove;
    // the reason "spam" becomes "other". A profile name keeps its control characters, escaped, and
    // the metrics text passes through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {Asked(c.ListLobbyAsync()), "list_tables "},
        {Asked(c.ListOmahaAsync()), "omaha_tables {}"},
        {Asked(c.VideoPokerDealAsync(5, 25)), R"(vp_deal {"coins":5,"denom":25})"},
        {Asked(c.VideoPokerDrawAsync({true, false, true})), R"(vp_draw {"holds":[true,false,true]})"},
        {Asked(c.RegisterBjMttAsync("")), R"(bjmtt_register {"tournamentId":""})"},
        {Asked(c.ClaimPassAsync("free", 3)), R"(claim_pass {"track":"free","level":3})"},
        {Asked(c.ClaimPassAllAsync()), R"(claim_pass {"all":true})"},
        {Asked(c.ClaimAlbumAllAsync()), R"(claim_album {"album":true})"},
        {Asked(c.EquipItemAsync("felt", "")), R"(equip_item {"kind":"felt","id":""})"},
        {Asked(c.GetRankingAsync("xp", 10)), R"(get_ranking {"board":"xp","limit":10})"},
        {Asked(c.CreateClubAsync(R"(Os "Ases" \ São João)")), R"(club_create {"name":"Os Ases  São João"})"},
        {Asked(c.UpdateProfileAsync("A\tna\x01", -1)), R"(update_profile {"name":"A\tna\u0001","avatar":-1})"},
        {Asked(c.FriendActionAsync("friend_decline", "u")), R"(friend_decline {"userId":"u"})"},
        {Asked(c.FriendActionAsync("club_leave", "u")), R"(friend_remove {"userId":"u"})"},
        {Asked(c.CreatePrivateTableAsync("t", false)), R"(create_private_table {"tier":"t","bots":false})"},
        {Asked(c.BlockPlayerAsync("u", true)), R"(block_player {"userId":"u"})"},
        {Asked(c.BlockPlayerAsync("u", false)), R"(unblock_player {"userId":"u"})"},
        {Asked(c.ReportPlayerAsync("u", "spam")), R"(report_player {"userId":"u","reason":"other"})"},
        {Asked(c.SetChatPrefAsync(false)), R"(chat_set_pref {"on":false})"},
        {Asked(c.PauseAsync(7)), R"(rg_pause {"days":7,"confirm":"PAUSAR"})"},
        {Asked(c.SendMetricsAsync(R"({ "events": [] })")), R"(metrics_track { "events": [] })"},
        {Asked(c.ReportProblemAsync("bug", "\"x\"")),
         R"(report_problem {"category":"bug","message":"\"x\"","client":{"version":")" +
             std::string(BuildSettings::kVersion) + R"(","platform":"Linux","device":"Modelo 1"}})"},
    };
    for (const auto& [asked, expected] : cases) EXPECT_EQ(asked, expected);
}

TEST_F(ProceduresTest, AReportQuotesTheLastFiveMessages) {
    std::vector<ChatMsgDto> chat;
    // Of the eight messages, 4 to 8 are quoted. The time 2^53 must appear with all its digits,
    // 9007199254740992, not rounded or in exponent form.
    for (int number = 1; number <= 8; ++number) chat.push_back({std::to_string(number), "u", "A\"", "oi\n", 1LL << 53});
    const std::string asked = Asked(client->ReportPlayerAsync("u", "chat", chat));
    EXPECT_THAT(asked, testing::StartsWith(R"(report_player {"userId":"u","reason":"chat","context":[{"id":"4",)"));
    EXPECT_THAT(asked,
                testing::EndsWith(R"(},{"id":"8","userId":"u","name":"A\"","text":"oi\n","ts":9007199254740992}]})"));
}

TEST_F(ProceduresTest, OnlyAMissingOrUnreadableReplyFailsTheCall) {
    // A refusal by the game is a normal reply: the task succeeds and the caller has to look at the
    // error field.
    controls.Replace("claim_daily", R"({"ok":false,"error":"Volte amanhã"})");
    EXPECT_EQ(Await(client->ClaimDailyAsync()).error, "Volte amanhã");

    // The last of these is valid JSON, but its granted is a string, which makes the whole reply
    // unreadable.
    for (const char* reply : {"", "null", "<html>", R"({"granted":"1"})"}) {
        controls.Replace("claim_daily", reply);
        EXPECT_NE(FailureOf(client->ClaimDailyAsync()), "no failure") << reply;
    }
    controls.Calls.clear();
    controls.Fail("claim_daily", 404, "sem isso");
    EXPECT_EQ(FailureOf(client->ClaimDailyAsync()), "sem isso");
    // A single call shows that the refusal is not retried, and the empty events that it is not
    // taken for a lost connection or an ended session.
    EXPECT_THAT(controls.Calls, SizeIs(1));
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace Devaze::Net
