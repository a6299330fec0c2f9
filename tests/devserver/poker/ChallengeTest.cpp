/*
 * Tests the daily challenge and the campaign of bosses, with streaks, prizes, stars and ranks. The
 * fixture deals seat 0 the best cards and lets the bots call, so Ana's habit decides how a match
 * goes: all in wins it in one hand, calling wins a little in each. PlayToTheEnd joins, lets the
 * habit play and returns the result from the last state received. Days pass only by skipping the
 * server's clock.
 */
#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "tests/devserver/poker/PokerFixture.h"

namespace Devaze::DevServer {
namespace {

class ChallengeTest : public PokerFixture {
protected:
    // The guest is a member and exists before this body runs, so her habit can be set here, before
    // she joins anything.
    ChallengeTest() {
        rig = {.Style = BotStyle::AlwaysCalls, .EveryDeal = FirstSeatWins()};
        ana.Habit = "allin";
    }

    static Task<> StartDaily(Guest& guest) { return guest.Client->JoinChallengeAsync("start_daily"); }

    // The id goes into the JSON as it is, so it must not hold quotes or backslashes.
    Task<> StartBoss(const std::string& id) {
        return ana.Client->JoinChallengeAsync("start_campaign_boss", R"({"boss":")" + id + R"("})");
    }

    ChallengeResultDto PlayToTheEnd(Guest& guest, const Task<>& join) {
        Enter(guest, join);
        // A state without a challenge makes value() throw, so joining the wrong kind of table
        // fails at once.
        Until([&] { return guest.View.challenge.value().ended; }, kLongSeconds);
        EXPECT_FALSE(guest.View.tournament);
        Leave(guest);
        // The view outlives the visit: leaving doesn't clear it, only the next Enter does.
        return guest.View.challenge->result.value();
    }

    Guest& ana = NewGuest();
};

TEST_F(ChallengeTest, TheDailyIsPlayedOnceAndRankedByTheChipsLeft) {
    ana.Habit = "call";
    const ChallengeResultDto result = PlayToTheEnd(ana, StartDaily(ana));
    EXPECT_EQ(result.kind, "daily");
    // Ana starts with 2000 and wins a big blind of 50 in each of 15 hands: 2000 + 750 = 2750.
    EXPECT_EQ(std::tie(result.handsPlayed, result.score, result.prize, result.rank), std::tuple(15, 2750, 1500, 1));
    EXPECT_THAT(EndOf(StartDaily(ana)), HasSubstr("já jogou"));

    Guest& bia = NewGuest();
    bia.Habit = "allin";
    EXPECT_EQ(PlayToTheEnd(bia, StartDaily(bia)).handsPlayed, 1);
    // Lets the empty match close, to show that closing doesn't pay the prize again.
    Pass(Match::kEmptySeconds + 1);
    EXPECT_EQ(ana.Own->chips, kWallet + 1500);

    const DailyChallengeDto daily = Await(ana.Client->GetDailyAsync());
    EXPECT_TRUE(!daily.available && daily.today.finished);
    EXPECT_EQ(std::tie(daily.today.score, daily.today.rank), std::tuple(2750, 2));
    ASSERT_THAT(daily.top, SizeIs(2));
    // Bia doubled 2000 to 4000 in her single hand and moves Ana down to second place.
    EXPECT_TRUE(daily.top[0].score == 4000 && !daily.top[0].isMe && daily.top[1].isMe);
}

TEST_F(ChallengeTest, AStreakPaysOnItsThirdDayAndEndsWithAMissedOne) {
    for (const int streak : {1, 2, 3}) {
        EXPECT_EQ(PlayToTheEnd(ana, StartDaily(ana)).streak, streak);
        server.SkipMs(Calendar::kDayMs);
    }
    // Three wins by all in pay 3000 each, and the third day in a row adds 1000. The clock now
    // stands on the fourth day, whose ranking is still empty.
    EXPECT_EQ(ana.Own->chips, kWallet + 3 * 3000 + 1000);
    EXPECT_THAT(Await(ana.Client->GetDailyAsync()).top, IsEmpty());

    // Skips the fourth day without a game, which breaks the streak.
    server.SkipMs(Calendar::kDayMs);
    EXPECT_EQ(Await(ana.Client->GetDailyAsync()).streak, 0);
    EXPECT_EQ(PlayToTheEnd(ana, StartDaily(ana)).streak, 1);
}

TEST_F(ChallengeTest, ADailyThatWasLeftWaitsAWhileAndThenCountsItsHandsAsLost) {
    // Without a habit the test decides when Ana moves, and here she leaves in the middle of a
    // hand.
    ana.Habit = "";
    Enter(ana, StartDaily(ana));
    UntilTurnOf(ana);
    EXPECT_THAT(EndOf(NewGuest().Client->JoinMatchByIdAsync(ana.View.tableId)), HasSubstr("cheio"));
    Leave(ana);
    Pass(20);
    EXPECT_EQ(Await(ana.Client->GetDailyAsync()).status, "voltar");

    Enter(ana, StartDaily(ana));
    UntilTurnOf(ana);
    // The hand she left is over, but the match waited for her, so she returns to the second and
    // not to a later one.
    EXPECT_EQ(ana.View.challenge.value().hand, 2);
    Leave(ana);
    Pass(Match::kEmptySeconds + 1);
    // The first hand cost the small blind of 25 and the second the big blind of 50. The 13 hands
    // not played cost 50 each, which leaves 1275.
    EXPECT_EQ(Await(ana.Client->GetDailyAsync()).today.score, 2000 - 25 - 50 - 13 * 50);
    EXPECT_THAT(EndOf(StartDaily(ana)), HasSubstr("já jogou"));
}

TEST_F(ChallengeTest, TheBossesFallInOrderAndPayWhatTheyPromise) {
    const auto bosses = Await(ana.Client->GetCampaignAsync()).bosses;
    ASSERT_THAT(bosses, SizeIs(10));
    EXPECT_EQ(bosses[1].status, "bloqueado");
    EXPECT_THAT(EndOf(StartBoss("ninguém")), HasSubstr("chefe desconhecido"));

    // The fixed deals are used up first, so Ana loses this one match and wins from the next on.
    // The defeat costs no chips: the wallet sum below starts from the full amount.
    rig.Deals = {FirstSeatLoses()};
    EXPECT_FALSE(PlayToTheEnd(ana, StartBoss(bosses[0].id)).victory);
    EXPECT_THAT(EndOf(StartBoss(bosses[1].id)), HasSubstr("anterior"));

    int wallet = kWallet;
    for (const BossDto& boss : bosses) {
        const ChallengeResultDto result = PlayToTheEnd(ana, StartBoss(boss.id));
        EXPECT_TRUE(result.victory && result.firstWin) << boss.id;
        EXPECT_EQ(std::tie(result.xp, result.prizeTitle), std::tie(boss.premioXp, boss.premioTitulo));
        // Compares addresses, which works because the loop takes references into the list. Only
        // the last boss unlocks nobody.
        EXPECT_EQ(result.unlockedNext.empty(), &boss == &bosses.back());
        EXPECT_EQ(ana.Own->chips, wallet += boss.premioFichas);
    }
    EXPECT_EQ(Await(ana.Client->GetCampaignAsync()).totalStars, 30);
    EXPECT_TRUE(server.Get<Items>().Owns(*ana.Own, "title", "lenda"));
}

TEST_F(ChallengeTest, ANarrowWinEarnsOneStarAndRematchesOnlyALittleExperience) {
    const BossDto boss = Await(ana.Client->GetCampaignAsync()).bosses.at(0);
    ana.Habit = "call";
    rig.Deals = {FirstSeatWins()};
    // Equal aces split each pot after the first hand. Ana stays ahead by that one win until the
    // limit of 40 hands, which is worth one star.
    rig.EveryDeal = DealOf({"As Ah", "Ac Ad"});
    const ChallengeResultDto narrow = PlayToTheEnd(ana, StartBoss(boss.id));
    EXPECT_EQ(std::tie(narrow.stars, narrow.handsPlayed), std::tuple(1, 40));

    ana.Habit = "allin";
    rig.EveryDeal = FirstSeatWins();
    // Three rematches a day earn experience and the fourth earns none. None of them pays the chips
    // again.
    for (const int xp : {20, 20, 20, 0}) EXPECT_EQ(PlayToTheEnd(ana, StartBoss(boss.id)).xp, xp);
    EXPECT_EQ(ana.Own->chips, kWallet + boss.premioFichas);

    server.SkipMs(Calendar::kDayMs);
    const CampaignDto campaign = Await(ana.Client->GetCampaignAsync());
    // The new day restores the three paid rematches. The stars are those of the best win, 3 and
    // not 1 + 3.
    EXPECT_EQ(std::tie(campaign.rewinsLeft, campaign.totalStars, campaign.unlocked), std::tuple(3, 3, 2));
    EXPECT_EQ(campaign.bosses[0].best.value().stack, 2 * boss.pilha);
}

}  // namespace
}  // namespace Devaze::DevServer
