/*
 * Checks the season pass page: claiming levels and missions, the premium track, scrolling, and
 * reloads that fail or bring odd data. XP earned by playing or from a mission makes levels ready,
 * claims pay chips and items, and the tab's badge stays while something is left to claim. Most
 * tests set the player's XP on the server, open the pass and compare the texts, the balance and
 * the number of calls.
 */
#include <gmock/gmock.h>

#include "devserver/store/SeasonPass.h"
#include "support/ExpectedLog.h"
#include "support/app/StoreRoutes.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

using namespace StoreRoutes;

struct PassTest : testing::Test {
    void StartOnPass() {
        app.StartLinked();
        OpenPass(app);
    }
    // Scrolling right moves the content to negative x; the sign is turned so that the offset grows
    // with the distance scrolled.
    float TrackOffset() const { return -app.FindNamed("Track").Child("Content")->Position().x; }

    AppDriver app;
    // Refers into app, so it must stay declared after it.
    DevServer::TestControls& server = app.Server.Controls;
};

TEST(PassTestTexts, ItemNames) {
    const ItemRefDto one{.name = "A", .count = 1}, two{.name = "B", .count = 2};
    EXPECT_EQ(StoreRoot::ItemNames({}), "");
    EXPECT_EQ(StoreRoot::ItemNames({one, two, one}), "A, B ×2, A");
    // Up to three items are listed in full; from four on, two are named and the rest are counted,
    // here 4 - 2 = 2.
    EXPECT_EQ(StoreRoot::ItemNames({one, two, one, one}), "A, B ×2 e mais 2 itens");
}

TEST_F(PassTest, AMissionsExperienceReadiesTheNextLevelAndTheBadgeGoesWithTheLastClaim) {
    WinHands(app, 3);
    app.StartLinked();
    EXPECT_TRUE(HasBadge(app, TabPass));
    OpenPass(app);

    server.Delay("claim_pass", 0.5);
    app.Tap(PassCellAt(app, 1, false));
    // Falls within the half second the first claim takes, so it must not send a second one.
    app.Tap(PassCellAt(app, 1, false));
    app.WaitFor("Prêmio do passe: +250 fichas!");
    EXPECT_EQ(CallsTo(app, "claim_pass"), 1);
    EXPECT_TRUE(ShowsBalance(app, 10'250));
    EXPECT_FALSE(app.Sees("RESGATAR TUDO"));
    // The level is claimed, but the finished mission still waits, which keeps the badge.
    EXPECT_TRUE(HasBadge(app, TabPass));

    // The mission's 75 XP lifts the player from 75 to 150, past the 100 where level 2 begins, so a
    // new reward is ready. The balance goes from 10,250 to 11,000.
    TapAndWait(app, "RESGATAR");
    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"Missão cumprida: +750 fichas e +75 XP!", "Concluída",
                                                           "150 / 300 XP", "11.000"}));

    app.Tap("RESGATAR TUDO (1)");
    app.WaitFor("Prêmio do passe: +300 fichas!");
    EXPECT_TRUE(ShowsBalance(app, 11'300));
    EXPECT_FALSE(HasBadge(app, TabPass));
}

TEST_F(PassTest, ClaimingEverythingBringsItsItems) {
    app.Player().xp = 2100;
    app.Server.Get<DevServer::SeasonPass>().UnlockPremium(app.Player());
    StartOnPass();
    EXPECT_FALSE(app.Find("PREMIUM ATIVO").IsEnabled());

    // Seven levels on two tracks make 14 rewards, all paid by one claim and summed up in one
    // toast.
    TapAndWait(app, "RESGATAR TUDO (14)");
    EXPECT_TRUE(app.SeesExactly("Prêmio do passe: +16.250 fichas e VIP, Avatar 14 e mais 4 itens!"));
    EXPECT_EQ(Collection::Tickets("prata"), 2);
}

TEST_F(PassTest, ALockedCellNamesItsItemAndOneBehindThePaywallLeadsToTheStore) {
    StartOnPass();
    app.Tap(PassCellAt(app, 2, false));
    // Level 2's free reward is chips alone, so its locked cell has no item to name.
    EXPECT_FALSE(app.Sees("Nível 2:"));
    app.Tap(PassCellAt(app, 7, true));
    EXPECT_TRUE(app.SeesExactly("Nível 7: Ingresso Prata ×2 + 2.200 fichas"));

    // Level 1 is reached but belongs to the premium track, so the tap opens the store's page
    // instead of claiming.
    app.Tap(PassCellAt(app, 1, true));
    EXPECT_THAT(app.Machine.OpenedUrls, testing::ElementsAre("http://127.0.0.1:3000/?pacote=passe"));
    PayInBrowser(app);
    app.WaitFor("Passe Premium ativado");
    TapAndWait(app, "Boas jogadas!");
    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"PREMIUM ATIVO", "RESGATAR TUDO (2)", "30.000"}));
    EXPECT_EQ(CallsTo(app, "claim_pass"), 0);
}

TEST_F(PassTest, TheTrackJumpsToALevelOnceAndThenObeysArrowsAndDrags) {
    app.Player().xp = 1000;
    StartOnPass();
    EXPECT_EQ(TrackOffset(), 3 * 170);

    app.Tap(">");
    app.Tap(">");
    app.Wait(6);  // past a reload
    // Each arrow moves five cells of 170, so two taps lead from 3 to 13, and the reload must not
    // jump back to the level.
    EXPECT_EQ(TrackOffset(), 13 * 170);

    app.Tap("<");
    app.Drag({1000, 500}, {950, 500}, 0.05, 0.3);
    app.Wait(2);
    // The arrow goes back to cell 8, at 1360, and the finger adds 50 at most. Passing 1530
    // therefore needs the glide after the release.
    EXPECT_GT(TrackOffset(), 9 * 170);

    app.Player().xp = 100'000;
    app.Wait(5);
    // The new level brings the track to its end: 30 cells of 170 less the 1566 in view, or 3534.
    EXPECT_EQ(TrackOffset(), 30 * 170 - 1566);
    EXPECT_FALSE(app.SeesExactly(">"));
    EXPECT_TRUE(app.SeesExactly("<"));
}

TEST_F(PassTest, AFailedLoadShowsOnlyWhileThereIsNoPass) {
    ExpectWarning("Falha ao carregar o passe: ");
    server.Fail("get_pass", 500, "falha", 1);
    StartOnPass();
    EXPECT_TRUE(app.Sees("Não foi possível carregar o passe agora."));
    app.WaitFor("0 / 100 XP");

    // A pass has been loaded by now, so this failure must leave it on screen without a message.
    server.Fail("get_pass");
    OpenPass(app);
    EXPECT_FALSE(app.Sees("Não foi possível"));
    EXPECT_TRUE(app.Sees("RESGATAR TUDO (1)"));
}

TEST_F(PassTest, MissionsAreFetchedOnceWhenTheyRenew) {
    // Stands in for the first reply only, so the fetch at the renewal gets the server's real
    // missions. 90,000,000 ms are 25 hours, shown as 1d 01h.
    server.Replace("get_missions", MissionsDto{.dailyResetInMs = 1000, .weeklyResetInMs = 90'000'000}, 1);
    StartOnPass();
    EXPECT_THAT(app.VisibleTexts(), testing::IsSupersetOf({"Renovam em 1s", "Renovam em 1d 01h"}));
    app.Wait(2);
    EXPECT_TRUE(app.Sees("Jogue 10 mãos"));
    EXPECT_EQ(CallsTo(app, "get_missions"), 2);
}

TEST_F(PassTest, OddListsAndNumbersShowWhatTheyCan) {
    const PassLevelDto level{.level = 1, .free = 77, .freeItem = {"chapeu"}, .premiumItem = {"avatar", "x"}};
    const MissionDto mission{.title = "Sem meta", .progress = 5};
    // Five missions arrive and three are drawn. They name no time of renewal, so the page must not
    // fetch them again.
    server.Replace("get_missions", MissionsDto{.daily = std::vector(5, mission), .ready = INT32_MAX});
    server.Replace(
        "get_pass",
        PassDto{.level = INT32_MIN, .xp = INT32_MAX, .xpFloor = INT32_MIN, .ready = 1, .levels = {level, level}});
    StartOnPass();
    EXPECT_THAT(app.VisibleTexts(), testing::Contains("77").Times(2));
    EXPECT_THAT(app.VisibleTexts(), testing::Contains("Sem meta").Times(3));
    EXPECT_FALSE(app.SeesExactly(">"));
    EXPECT_EQ(CallsTo(app, "get_missions"), 1);

    server.Replace("get_pass", PassDto{.level = 45, .levels = std::vector(50, level)});
    OpenPass(app);
    // Level 45 of 50 entries still ends at cell 30, which must exist and be in view.
    EXPECT_TRUE(app.Sees(PassCellAt(app, 30, false)));
}

}  // namespace
}  // namespace Devaze::Testing
