/*
 * Checks what the server keeps for a single player: experience and statistics, name and avatar,
 * items and tickets, the daily bonus, the rescue and the cosmetic shop. PlayerTest calls the
 * server's requests directly for Ana's account, with no socket or sign-in, and reads the replies
 * as records. Finished games are raised as events, and SkipMs moves the clock between claims.
 */
#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "devserver/player/Profiles.h"
#include "devserver/player/Rewards.h"
#include "net/Payload.h"
#include "support/ServerRig.h"
#include "support/TempFolder.h"

namespace Devaze::DevServer {
namespace {

using testing::FieldsAre;

struct PlayerTest : testing::Test, Testing::ServerRig {
    template <class Reply>
    Reply Call(const std::string& id, const std::string& payload = {}) {
        return Json::Read<Reply>(Host.Call(ana, id, payload));
    }
    // Moves the clock on by whole days and then claims, so 0 claims again at the same moment and 2
    // leaves one day out.
    ClaimResultDto ClaimAfter(int days) {
        Host.SkipMs(days * Calendar::kDayMs);
        return Call<ClaimResultDto>("claim_daily");
    }

    Account& ana = Host.Accounts.Create("Ana");
    Items& items = Host.Get<Items>();
};

TEST_F(PlayerTest, EveryGameEarnsExperienceAndPokerHandsMakeTheStatistics) {
    // The last field is the best hand category, which is -1 until a poker hand has been played.
    EXPECT_THAT(Call<ProfileDto>("get_profile").stats, FieldsAre(0, 0, 0, -1));

    Host.HandFinished.Raise(ana, {.Won = true, .Paid = 700, .HandCategory = 3});
    Host.HandFinished.Raise(ana, {.Played = Game::Omaha, .Staked = 900, .HandCategory = 5});
    Host.HandFinished.Raise(ana, {.Played = Game::Blackjack, .Won = true, .Paid = 5000});
    Host.MatchFinished.Raise(ana, {.Played = Game::Truco, .Won = true});

    const auto profile = Call<ProfileDto>("get_profile");
    // Only the first two events count: two hands, one won, 700 as the biggest win and the better
    // category of 3 and 5. The blackjack win of 5000 leaves the statistics alone.
    EXPECT_THAT(profile.stats, FieldsAre(2, 1, 700, 5));
    EXPECT_THAT(std::tie(profile.level, profile.xpFloor, profile.xp, profile.xpNext), FieldsAre(2, 100, 160, 300));
}

TEST_F(PlayerTest, AProfileTakesAFitNameAndAnOwnedAvatar) {
    const auto save = [&](std::string name, int avatar) {
        return Call<ProfileResultDto>("update_profile", Payload("name", name, "avatar", avatar));
    };
    // In turn: one letter once the spaces are trimmed, markup, a line break, and 17 letters.
    for (const char* name : {"  é ", "<b>Bia</b>", "Bia\nLuz", "dezessete letras!"}) EXPECT_FALSE(save(name, 1).ok);
    // Avatar 13 exists but has to be owned first; the same number is accepted below after the
    // grant.
    for (const int avatar : {-1, 13, 99}) EXPECT_FALSE(save("Bia", avatar).ok);
    EXPECT_EQ(ana.name, "Ana");

    EXPECT_EQ(save(" Conceição ", 0).profile.name, "Conceição");
    items.Grant(ana, "avatar", "13");
    EXPECT_EQ(save("Bia", 13).profile.avatar, 13);
}

TEST_F(PlayerTest, OnlyAnOwnedItemIsEquipped) {
    const auto equip = [&](std::string kind, std::string id) {
        return Call<EquipResultDto>("equip_item", Payload("kind", kind, "id", id));
    };
    items.Grant(ana, "frame", "ouro");
    // Owning "ouro" as a frame does not make it a card back.
    EXPECT_FALSE(equip("cardback", "ouro").ok);
    EXPECT_FALSE(equip("ticket", "").ok);
    EXPECT_EQ(equip("frame", "ouro").items->equipped.frame, "ouro");
    // The refused reply still carries the items, with the frame that was worn before.
    EXPECT_EQ(equip("frame", "rubi").items->equipped.frame, "ouro");
    // An empty id takes the frame off and needs no ownership.
    EXPECT_TRUE(equip("frame", "").ok);
    EXPECT_EQ(ana.frame, "");
    EXPECT_THROW(items.Grant(ana, "frame", "papel"), Error);
}

TEST_F(PlayerTest, ATicketIsSpentOnce) {
    items.Grant(ana, "ticket", "prata");
    EXPECT_THAT(items.View(ana).tickets, testing::Contains(FieldsAre("prata", "Ingresso Prata", 1)));
    EXPECT_THROW(items.SpendTicket(ana, "bronze"), Refusal);
    items.SpendTicket(ana, "prata");
    EXPECT_THROW(items.SpendTicket(ana, "prata"), Refusal);
}

TEST_F(PlayerTest, TheDailyBonusComesBackAtMidnightInBrasilia) {
    EXPECT_EQ(ClaimAfter(0).granted, 500);
    const ClaimResultDto again = ClaimAfter(0);
    EXPECT_FALSE(again.ok);
    // 10'000 to begin with plus a single 500; the refused claim still reports the current state.
    EXPECT_EQ(again.rewards.chips, 10'500);

    Host.SkipMs(again.rewards.daily.nextInMs - 1);
    EXPECT_FALSE(ClaimAfter(0).ok);
    Host.SkipMs(1);
    // Midnight in Brasilia is 3:00 UTC, so the clock must stand three hours into the UTC day.
    EXPECT_EQ(Host.NowMs() % Calendar::kDayMs, 3 * Calendar::kHourMs);
    EXPECT_EQ(ClaimAfter(0).granted, 750);
}

TEST_F(PlayerTest, AStreakReachesItsMilestonesAndSurvivesOneMissedDayAWeek) {
    // Thirteen claims on consecutive days, which leaves the fourteenth for the pardoned one.
    for (int day = 1; day < 14; ++day) EXPECT_EQ(ClaimAfter(1).milestone.has_value(), day == 3 || day == 7) << day;

    // Two days on means one missed day. The streak still reaches 14, so this claim brings 12'500
    // and the title.
    const ClaimResultDto pardoned = ClaimAfter(2);
    EXPECT_TRUE(pardoned.forgave);
    EXPECT_EQ(pardoned.granted, 5000 + 7500);
    EXPECT_TRUE(items.Owns(ana, "title", "assiduo"));

    // A second missed day in the same week is not forgiven: the streak restarts at 1 with the
    // first day's 500, and 14 stays as the best.
    const ClaimResultDto broken = ClaimAfter(2);
    EXPECT_THAT(std::tie(broken.streak, broken.granted, broken.rewards.daily.bestStreak), FieldsAre(1, 500, 14));
}

TEST_F(PlayerTest, TheRescueIsForTheShortOfChipsEveryEightHours) {
    const auto rescueWith = [&](int chips) {
        ana.chips = chips;
        return Call<ClaimResultDto>("claim_rescue").rewards.chips;
    };
    // 1000 chips are just too many for a rescue, while 999 become 2999.
    EXPECT_EQ(rescueWith(1000), 1000);
    EXPECT_EQ(rescueWith(999), 2999);
    // One millisecond short of eight hours. The refused claim must not start the wait anew, as the
    // next millisecond already brings the rescue.
    Host.SkipMs(8 * Calendar::kHourMs - 1);
    EXPECT_EQ(rescueWith(0), 0);
    Host.SkipMs(1);
    EXPECT_EQ(rescueWith(0), 2000);
}

TEST(PlayerTestSaved, ItemsStatisticsAndClaimsOutliveTheServer) {
    const Testing::TempFolder folder;
    const Options options = Options::ForTests(folder.Path() + "/state.json");
    {
        // The block ends this server before the next one opens the same state file.
        Testing::ServerRig rig(options);
        Account& ana = rig.Host.Accounts.Create("Ana");
        rig.Host.Get<Items>().Grant(ana, "felt", "roxo");
        rig.Host.HandFinished.Raise(ana, {});
        rig.Host.Call(ana, "claim_daily");
    }
    Testing::ServerRig rig(options);
    Account& ana = *rig.Host.Accounts.FindByUsername("Ana");
    EXPECT_TRUE(rig.Host.Get<Items>().Owns(ana, "felt", "roxo"));
    EXPECT_EQ(rig.Host.Get<Profiles>().Stats(ana).handsPlayed, 1);
    EXPECT_FALSE(rig.Host.Get<Rewards>().Summary(ana).daily.canClaim);
}

TEST_F(PlayerTest, TheShopSellsOnlyItsOwnItemsOnceEachAndForTheirPrice) {
    const auto buy = [&](const char* kind, const char* id) {
        return Call<CosmeticBuyDto>("buy_cosmetic", Json::Write(EquipRequest{kind, id})).ok;
    };
    ana.chips = 4000;
    // Frame "ouro" and felt "roxo" are real items that other tests grant, yet neither can be
    // bought here.
    EXPECT_FALSE(buy("frame", "ouro"));
    EXPECT_FALSE(buy("felt", "xadrez"));
    EXPECT_FALSE(buy("felt", "roxo"));
    EXPECT_TRUE(buy("felt", "verde"));
    EXPECT_FALSE(buy("felt", "verde"));
    // 4000 less one payment of 2000; the second try for the same felt costs nothing.
    EXPECT_EQ(ana.chips, 2000);

    items.Equip(ana, {"felt", "verde"});
    for (const CosmeticDto& item : Call<CosmeticShopDto>("get_cosmetic_shop").items) {
        EXPECT_GT(item.price, 0) << item.id;
        EXPECT_EQ(item.owned, item.id == "verde");
        EXPECT_EQ(item.equipped, item.id == "verde");
    }
}

}  // namespace
}  // namespace Devaze::DevServer
