/*
 * Checks what players do with one another: friendships and blocks, private tables, clubs, and the
 * monthly ranking. SocialRig wraps the server's requests so that any account can be the caller,
 * and SocialTest adds Ana, who has a socket and can sit at tables, and Bia, who has only an
 * account. The replies carry the caller's updated lists, so the tests check those as well as the
 * ok flag. The rig stands apart from the fixture so that the last test can build it twice on one
 * state file.
 */
#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "devserver/player/Referrals.h"
#include "devserver/poker/Poker.h"
#include "devserver/social/Clubs.h"
#include "devserver/social/Rankings.h"
#include "net/Payload.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace Devaze::DevServer {
namespace {

using testing::IsEmpty;

struct SocialRig : Testing::ServerRig {
    using ServerRig::ServerRig;

    template <class Reply>
    Reply Call(Account& caller, const std::string& id, const std::string& payload = {}) {
        return Json::Read<Reply>(Host.Call(caller, id, payload));
    }
    // The reply is a FriendChangeDto unless the caller names another type, as for blocking or
    // joining.
    template <class Reply = FriendChangeDto>
    Reply About(Account& caller, const std::string& id, const Account& other) {
        return Call<Reply>(caller, id, Payload("userId", other.id));
    }
    // A request is addressed by the other player's referral code, not by the account id.
    FriendChangeDto Ask(Account& from, const Account& to) {
        return Call<FriendChangeDto>(from, "friend_request", Payload("code", Host.Get<Referrals>().CodeOf(to)));
    }
    ClubResultDto Found(Account& owner, const std::string& name) {
        return Call<ClubResultDto>(owner, "club_create", Payload("name", name));
    }
    // Takes the club's id from the reply its founder got, so founded must come from a successful
    // Found.
    ClubResultDto JoinClub(Account& player, const ClubResultDto& founded) {
        return Call<ClubResultDto>(player, "club_join", Payload("id", founded.clubs.mine.id));
    }
};

struct SocialTest : testing::Test, SocialRig {
    PrivateTableDto CreateTable(bool bots) {
        return Call<PrivateTableDto>(ana, "create_private_table", Payload("tier", "iniciante", "bots", bots));
    }
    // Asks as Bia, through the same request a player would use to enter a code.
    bool Exists(const std::string& code) {
        return Call<PrivateTableDto>(bia, "join_private_table", Payload("code", code)).ok;
    }

    // Stands above ana, which is looked up by this player's id.
    Testing::BarePlayer& anaOnline = Connect("Ana");
    Account& ana = Host.Accounts.Get(anaOnline.Id());
    Account& bia = Host.Accounts.Create("Bia");
};

TEST_F(SocialTest, AFriendshipNeedsBothAndEndsWithABlock) {
    EXPECT_FALSE(Ask(ana, ana).ok);
    EXPECT_TRUE(Ask(ana, bia).ok);
    // The one who asked cannot accept on the other's behalf.
    EXPECT_FALSE(About(ana, "friend_accept", bia).ok);
    const FriendChangeDto repeated = Ask(ana, bia);
    EXPECT_FALSE(repeated.ok);
    // Asking again is refused and must not leave a second entry.
    EXPECT_EQ(repeated.friends.outgoing.size(), 1);
    // Asking back while a request is waiting counts as accepting it.
    EXPECT_TRUE(Ask(bia, ana).becameFriends);

    About<BlockResultDto>(bia, "block_player", ana);
    EXPECT_THAT(Call<FriendsDto>(ana, "get_friends").friends, IsEmpty());
    // The block works both ways: neither the blocked player nor the one who blocked can ask again.
    EXPECT_FALSE(Ask(ana, bia).ok);
    EXPECT_FALSE(Ask(bia, ana).ok);
}

TEST_F(SocialTest, OnlyAFriendLearnsTheCodeOfAPrivateTable) {
    const PrivateTableDto table = CreateTable(false);
    Await(anaOnline.Socket->JoinMatchAsync(table.matchId, {{"code", table.code}}));
    // A request that is still waiting does not make Bia a friend, so both answers below hide the
    // code.
    Ask(bia, ana);
    EXPECT_EQ(About<FriendJoinDto>(bia, "friend_join", ana).code, "");
    EXPECT_EQ(About<FriendWatchDto>(bia, "friend_watch", ana).code, "");
    About(ana, "friend_accept", bia);
    EXPECT_EQ(About<FriendJoinDto>(bia, "friend_join", ana).code, table.code);

    // Puts Bia's quick game beside the private table; an empty code must still find nothing.
    Host.Call(bia, "quick_join", Payload("tier", "iniciante"));
    EXPECT_FALSE(Exists(""));
}

TEST_F(SocialTest, APrivateTableEarnsNothingAndClosesAMinuteAfterItEmpties) {
    int recorded = 0;
    const auto counting = Host.Get<Poker>().HandRecorded.Subscribe([&](Account&, const HandRecordDto&) { ++recorded; });
    const PrivateTableDto table = CreateTable(true);
    Await(anaOnline.Socket->JoinMatchAsync(table.matchId, {{"code", table.code}}));
    Until([&] { return recorded > 0; }, 300);
    // At least one hand has been recorded by now, so the missing experience is due to the private
    // table.
    EXPECT_EQ(ana.xp, 0);

    Await(anaOnline.Socket->LeaveMatchAsync(table.matchId));
    // 58 seconds after the last player left the table is still there, and at 61 it is gone. Asking
    // for it in between must not start the minute again.
    Pass(58);
    EXPECT_TRUE(Exists(table.code));
    Pass(3);
    EXPECT_FALSE(Exists(table.code));
}

TEST_F(SocialTest, AClubCostsChipsAndHasLimits) {
    const ClubResultDto reis = Found(ana, "Reis");
    // Both accounts start with the same chips, so the difference is the price of the club.
    EXPECT_EQ(ana.chips, bia.chips - Clubs::kCreateCost);
    EXPECT_FALSE(Found(ana, "Outro").ok);
    // A name already taken in other capitals, one that is too short, and one with markup. Bia can
    // still pay at this point, so the name is what gets refused.
    for (const char* name : {"REIS", "ab", "<b>x</b>"}) EXPECT_FALSE(Found(bia, name).ok) << name;
    bia.chips = Clubs::kCreateCost - 1;
    EXPECT_FALSE(Found(bia, "Damas").ok);

    // Starts at 1 because the founder is already a member.
    for (int members = 1; members < Clubs::kMaxMembers; ++members)
        EXPECT_TRUE(JoinClub(Host.Accounts.Create(), reis).ok);
    const ClubResultDto refused = JoinClub(bia, reis);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.clubs.top.at(0).members, Clubs::kMaxMembers);
}

TEST_F(SocialTest, ADeletedAccountLeavesEveryList) {
    Account& caio = Host.Accounts.Create("Caio");
    JoinClub(bia, Found(ana, "Reis"));
    Ask(ana, bia);
    About<BlockResultDto>(caio, "block_player", ana);
    Host.Accounts.Delete(ana);

    EXPECT_THAT(Call<FriendsDto>(bia, "get_friends").incoming, IsEmpty());
    EXPECT_THAT(Call<BlockedListDto>(caio, "list_blocked").players.value(), IsEmpty());
    // With the founder gone the club passes to Bia, and it vanishes when she leaves as its last
    // member.
    EXPECT_TRUE(Call<ClubsDto>(bia, "get_clubs").mine.members.at(0).owner);
    EXPECT_THAT(Call<ClubResultDto>(bia, "club_leave").clubs.top, IsEmpty());
}

TEST_F(SocialTest, TheEndOfTheMonthPaysTheBestOnceAndStartsOver) {
    const auto season = [&] {
        return Call<RankingDto>(ana, "get_ranking", Payload("board", "season", "limit", 10)).season;
    };
    JoinClub(bia, Found(ana, "Reis"));
    Host.Get<Rankings>().AddPoints(ana, Rankings::kAvatarPoints);
    // One point too few for a prize; Bia must get nothing even though her club wins.
    Host.Get<Rankings>().AddPoints(bia, Rankings::kMinPoints - 1);
    EXPECT_TRUE(Host.Get<Items>().Owns(ana, "avatar", std::to_string(season().avatar)));

    // Starting from zero makes each balance below equal to the prizes paid.
    ana.chips = bia.chips = 0;
    // Moves the clock to the end of the month; the second that follows gives the server time to
    // pay out.
    Host.SkipMs(season().endsInMs);
    Pass(1);
    EXPECT_EQ(ana.chips, Rankings::kPrizes[0] + Clubs::kPrize);
    EXPECT_TRUE(Host.Get<Items>().Owns(ana, "title", "clube_campeao"));
    EXPECT_EQ(bia.chips, 0);
    EXPECT_EQ(season().myPoints, 0);
    // Even the shortest month has 28 days, so more than 27 must be left just after the start.
    EXPECT_GT(season().endsInMs, 27 * Calendar::kDayMs);
}

TEST(SocialTestSaved, FriendsClubsBlocksAndPointsOutliveTheServer) {
    const Testing::TempFolder folder;
    const Options options = Options::ForTests(folder.Path() + "/state.json");
    {
        SocialRig rig(options);
        Account& ana = rig.Host.Accounts.Create("Ana");
        rig.Ask(ana, rig.Host.Accounts.Create("Bia"));
        rig.About<BlockResultDto>(ana, "block_player", rig.Host.Accounts.Create("Caio"));
        rig.Found(ana, "Reis");
        // Raised after the club is founded, so that this one hand gives it the single point
        // checked below.
        rig.Host.HandFinished.Raise(ana, {});
    }
    SocialRig rig(options);
    Account& ana = *rig.Host.Accounts.FindByUsername("Ana");
    EXPECT_EQ(rig.Call<FriendsDto>(ana, "get_friends").outgoing.at(0).name, "Bia");
    EXPECT_EQ(rig.Call<BlockedListDto>(ana, "list_blocked").players.value().at(0).name, "Caio");
    EXPECT_EQ(rig.Call<ClubsDto>(ana, "get_clubs").mine.points, 1);
}

}  // namespace
}  // namespace Devaze::DevServer
