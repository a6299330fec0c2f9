/*
 * Tests the reminder of how long a player has been in games, first as a bare counter, then as a
 * panel, then in the running app. The counter adds up the seconds passed to its ticks while
 * playing, and uses the clock to measure absences. The app tests sit at a game, play until the
 * reminder shows and leave through it to the menu.
 */
#include "app/responsible/SessionReminder.h"

#include <gmock/gmock.h>

#include "app/responsible/SessionReminderPanel.h"
#include "support/app/SettingsRoutes.h"
#include "support/app/VideoPokerRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;
using testing::ElementsAre;
using testing::IsEmpty;

struct SessionReminderTest : testing::Test {
    SessionReminderTest() {
        reminder.Due.Add([this](int minutes) { due.push_back(minutes); });
    }

    // Feeds whole minutes as ticks and leaves the manual clock alone, so playing time and absence
    // can be set apart.
    void Spend(int minutes, bool playing = true) {
        for (int i = 0; i < minutes; ++i) reminder.Tick(playing, 60);
    }
    void StayAway(double seconds) {
        reminder.OnFocus(false);
        time.Advance(seconds);
        reminder.OnFocus(true);
    }

    ManualTime time;
    SessionReminder reminder;
    std::vector<int> due;
};

TEST_F(SessionReminderTest, CountsOnlyTheTimeInGames) {
    Spend(59);
    Spend(200, false);
    EXPECT_THAT(due, IsEmpty());
    Spend(61);
    // 59 and 61 minutes make 120, so the interval of 60 is reached twice; the 200 minutes outside
    // games add nothing.
    EXPECT_THAT(due, ElementsAre(60, 120));
}

TEST_F(SessionReminderTest, ANewIntervalCountsFromNow) {
    Spend(50);
    SessionReminder::SetMinutes(30);
    Spend(31);
    SessionReminder::SetMinutes(0);
    Spend(500);
    // The new interval starts at minute 50 and ends at 80. The number reported is the whole
    // session, not the 30 minutes since the change, and an interval of 0 reports nothing.
    EXPECT_THAT(due, ElementsAre(80));
}

TEST_F(SessionReminderTest, FiveMinutesAwayStartANewSession) {
    Spend(59);
    // One second short of five minutes continues the session: 59 and 31 make 90, which passes 60
    // once.
    StayAway(299);
    Spend(31);
    StayAway(300);
    Spend(59);
    EXPECT_THAT(due, ElementsAre(60));
    Spend(1);
    EXPECT_THAT(due, ElementsAre(60, 60));
}

TEST(SessionReminderTestPanel, SpellsTheTimeAndKeepsItsTextWhileOpen) {
    UiDriver ui;
    UiKit& kit = ui.Keep<UiKit>();
    auto& panel = kit.AddOverlay<SessionReminderPanel>(kit, [] { ADD_FAILURE() << "left the game"; });
    for (const auto& [minutes, text] : {std::pair{90, "há 90 min."}, {120, "há 2 h."}, {125, "há 2 h 5 min."}}) {
        panel.Show(minutes);
        // The panel is still open, so this call must not change its text.
        panel.Show(1);
        EXPECT_TRUE(ui.Sees(text)) << text;
        // Closes the panel, so that the next case can show its own time.
        ui.Tap("CONTINUAR");
    }
}

TEST(SessionReminderTestApp, TheIntervalStepsRoundAndIsKept) {
    AppDriver app;
    app.StartAsGuest();
    OpenResponsible(app);
    // Each tap needs the label left by the one before: 60, 90, 120, off, and then round to 30.
    for (const char* label : {"A CADA 60 MIN", "A CADA 90 MIN", "A CADA 120 MIN", "DESLIGADO"}) app.Tap(label);

    app.StartAsGuest();
    OpenResponsible(app);
    EXPECT_TRUE(app.Sees("A CADA 30 MIN"));
}

TEST(SessionReminderTestApp, LeavesEachKindOfGame) {
    const std::pair<const char*, std::function<void(AppDriver&)>> games[] = {
        {"poker", SitAtPoker},
        {"blackjack", [](AppDriver& app) { app.App().EnterBlackjack("bj_iniciante", ""); }},
        {"truco", [](AppDriver& app) { app.App().StartTruco("paulista", 2, 0, false); }},
        {"coringa", [](AppDriver& app) { app.App().StartCoringa(2, 0); }},
    };
    AppDriver app;
    app.StartAsGuest();
    // Joins and leaves are counted over the whole run. They balance after each game, so the log
    // needs no clearing in between.
    const auto seated = [&] {
        return app.Server.Controls.CallsTo("join").size() > app.Server.Controls.CallsTo("leave").size();
    };

    for (const auto& [name, sit] : games) {
        SCOPED_TRACE(name);
        sit(app);
        PlayUntilReminded(app);
        // Without a seat here, the check after leaving would pass for nothing.
        ASSERT_TRUE(seated());
        if (name == std::string_view("truco")) {
            // Its timer is empty in the waiting room and once the match is over.
            ASSERT_THAT(app.FindNamed<Label>("Timer").Text(), testing::EndsWith("s"));
        }
        app.Tap("SAIR PARA O MENU");
        app.Wait(1);
        EXPECT_FALSE(seated());
        EXPECT_TRUE(app.App().MenuVisible() && app.Sees("Ajustes"));
        EXPECT_FALSE(app.SeesExactly("Sair"));
    }
}

TEST(SessionReminderTestApp, LeavesTheVideoPokerMachineWhichHasNoSeat) {
    AppDriver app;
    app.StartAsGuest();
    VideoPokerRoutes::Enter(app);
    PlayUntilReminded(app);
    app.Tap("SAIR PARA O MENU");
    app.Wait(1);
    EXPECT_TRUE(app.App().MenuVisible() && app.Sees("Ajustes"));
    // With no seat to count, the missing deal button shows that the machine was left.
    EXPECT_FALSE(app.Sees("DISTRIBUIR"));
}

}  // namespace
}  // namespace Devaze::Testing
