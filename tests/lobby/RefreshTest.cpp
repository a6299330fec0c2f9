/*
 * Checks when the lobby asks the server for news and what the player sees when a reply fails,
 * hangs or belongs to an earlier account. The menu refresh asks for the rewards and then the
 * tables, while the slower extras cover the wheel and the special modes. Tests change the player
 * on the server or script the replies, let time pass, and compare the call counts with the texts
 * shown.
 */
#include <gtest/gtest.h>

#include "support/ExpectedLog.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

class RefreshTest : public testing::Test {
protected:
    int CallsTo(const std::string& procedure) const { return Count(controls.CallsTo(procedure)); }

    AppDriver app;
    DevServer::TestControls& controls = app.Server.Controls;
};

TEST_F(RefreshTest, ListsComeEveryFiveSecondsAndExtrasEveryThirtyButNotUnderAnOverlay) {
    StartAt(app, {});
    // Moves the count away from the first load, so that no poll falls right on the edge of a
    // measured stretch.
    app.Wait(2);
    controls.Calls.clear();
    // Ends 27 seconds after the start: five menu refreshes, but still short of the extras at 30
    // seconds. The ten seconds that follow take in exactly one round of them.
    app.Wait(25);
    EXPECT_EQ(CallsTo("get_rewards"), 5);
    EXPECT_EQ(CallsTo("list_tables"), 5);
    EXPECT_EQ(CallsTo("get_wheel"), 0);
    app.Wait(10);
    for (const char* extra : {"get_freeroll", "get_wheel", "get_daily", "get_campaign"})
        EXPECT_EQ(CallsTo(extra), 1) << extra;

    app.Tap("ESCOLHER MESA");
    // Lets requests already on their way go out before the counters are cleared.
    app.Wait(0.5);
    controls.Calls.clear();
    app.Player().chips = 12'345;
    app.Wait(40);
    app.Back();
    // The refresh does not come at once when the overlay closes: there is still no call after 0.8
    // seconds, yet the new balance has to show within the next half second.
    app.Wait(0.8);
    EXPECT_EQ(CallsTo("get_rewards"), 0);
    app.WaitFor("12.345", 0.5);
}

TEST_F(RefreshTest, AFailedWheelSkipsTheModesUntilTheNextFetchButNotTheMenu) {
    controls.Fail("get_wheel", 500, "pane", 1);
    ExpectWarning("Falha ao atualizar freeroll e roleta: pane");
    StartAt(app, {});
    EXPECT_TRUE(app.Sees("Recomendada: "));
    // The tile falls back to the number of modes, because their state was never fetched.
    EXPECT_TRUE(app.SeesExactly("3 modos"));
    app.Wait(25);
    // The failed wheel ends that round of extras, so the daily challenge was not asked for at the
    // start either. The round at 30 seconds repeats them, inside the 12 seconds allowed next.
    EXPECT_EQ(CallsTo("get_daily"), 0);
    app.WaitFor("Desafio do dia disponível!", 12);
}

TEST_F(RefreshTest, AFailedRefreshKeepsWhatShowsAndTheNextOneRecovers) {
    app.Player().chips = 7000;
    StartAt(app, {});
    app.Player().chips = 8000;
    // Set after the start, so the failure hits the second request for rewards and not the first.
    controls.Fail("get_rewards", 500, "pane", 1);
    ExpectWarning("Falha ao atualizar o menu: pane");
    app.WaitUntil([&] { return CallsTo("get_rewards") == 2; });
    app.Wait(1);
    EXPECT_TRUE(app.SeesExactly("7.000"));
    // The rewards come first in a refresh, and their failure stops it before the tables are asked
    // for again.
    EXPECT_EQ(CallsTo("list_tables"), 1);
    app.WaitFor("8.000");
}

TEST_F(RefreshTest, ACardShowsWhatItEntersWhileTheExtrasAreStillOnTheirWay) {
    const auto listOnly = [&](const std::string& id, const std::string& name) {
        controls.Replace("list_tables", TierListDto{.tournaments = {{.id = id, .name = name, .entryFee = 500}}});
    };
    listOnly("bronze", "Antigo");
    StartAt(app, kSitGo);

    listOnly("ouro", "Recente");
    // Keeps the extras unanswered. The new list must show without waiting for them, or the card
    // would name one tournament and enter another.
    controls.Hold("get_freeroll");
    app.App().ExtrasChanged();
    app.WaitUntil([&] { return CallsTo("get_freeroll") == 2; });
    EXPECT_TRUE(app.SeesExactly("Recente"));
    EXPECT_FALSE(app.Sees("Antigo"));
}

TEST_F(RefreshTest, TheProfileTabAsksAgainForAProfileThatFailedToLoad) {
    app.Player().name = "Marina";
    controls.Fail("get_profile", 500, "pane", 1);
    ExpectWarning("Falha ao carregar o perfil: pane");
    StartAt(app, {});
    EXPECT_FALSE(app.Sees("Marina"));
    // The failed request is not waited out: opening the tab is what asks for the profile again.
    app.Tap("Perfil");
    app.WaitFor("Marina");
}

TEST_F(RefreshTest, AChangeOfTheRecommendedStakeIsAnnouncedOnce) {
    app.Player().chips = 6000;
    StartAt(app, {});
    // The first recommendation is no change, so nothing is announced at the start.
    EXPECT_FALSE(app.Sees("Agora a recomendada") || app.Sees("Recomendada para você"));

    app.Player().chips = 20'000;
    app.WaitFor("Sua mesa mudou de nível! Agora a recomendada é Profissional");
    app.Player().chips = 4999;
    app.WaitFor("Recomendada para você agora: Iniciante");
    // Takes in another refresh of the lists, which must not repeat the announcement.
    app.Wait(6);
    EXPECT_FALSE(app.Sees("Recomendada para você"));
}

TEST_F(RefreshTest, TheNextAccountSeesNothingOfTheLastOnes) {
    app.Player().name = "Marina";
    app.Player().chips = 777'000;
    // The count of 1 lets the sample answer the first account alone; the next one gets the
    // server's own replies.
    controls.Replace("get_campaign", Campaign(), 1);
    controls.Replace("get_daily", Daily(), 1);
    StartAt(app, {});
    ASSERT_TRUE(app.Sees("Campanha · 5/30 estrelas"));

    controls.RevokeSession(app.Player().id);
    AllowWarning("Falha ao atualizar o menu");
    app.WaitFor("A sessão da sua conta terminou");
    // With the new profile held back, whatever the lobby shows of a player before it arrives would
    // be left over from Marina.
    controls.Hold("get_profile");
    app.Tap("convidado");
    app.WaitFor("VER MESAS");
    for (const char* text : {"Marina", "777.000", "estrelas"}) EXPECT_FALSE(app.Sees(text)) << text;

    controls.Restore("get_profile");
    app.WaitFor("Desafio do dia disponível!", 2);
    // Going from a wallet of 777,000 to a new guest's is a different player, not a change of stake
    // to announce.
    EXPECT_FALSE(app.Sees("Recomendada para você"));
}

TEST_F(RefreshTest, ARefreshOfTheLastAccountHoldsBackNoneOfTheNextOnes) {
    StartAt(app, {});
    const std::string last = app.Player().id;
    controls.Hold("get_rewards");
    // Starts a refresh for the first account that hangs on the held reply.
    controls.PushNotice(last, 103, "{}");
    app.Wait(0.5);

    controls.RevokeSession(last);
    AllowWarning("Falha ao carregar os itens");
    controls.PushNotice(last, 101, "{}");
    app.WaitFor("A sessão da sua conta terminou");
    app.Tap("convidado");
    // The id can be empty between the two accounts, so being different from the last one is not
    // enough.
    app.WaitUntil([&] { return app.App().UserId() != last && !app.App().UserId().empty(); });
    app.Wait(0.5);
    const auto calls = controls.CallsTo("get_rewards");
    // A count of zero would mean that the hanging refresh still blocks the new account, and two
    // that it was started twice.
    EXPECT_EQ(std::ranges::count(calls, app.Player().id, &DevServer::ReceivedCall::UserId), 1);
}

}  // namespace
}  // namespace Devaze::Testing
