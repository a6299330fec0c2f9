/*
 * Checks the local reminders at three levels: the planner as a pure function of state and time,
 * the app that schedules on pause or quit and cancels on return, and the question for the system's
 * permission. The app tests replace the server's answers with fixed countdowns and read back what
 * the device was told to schedule. Times are compared as local wall-clock times of Brasília, while
 * planner and device work in UTC milliseconds. A substitute phone leaves the permission pending
 * until the test answers it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/reminders/LocalNotifier.h"
#include "support/app/SettingsRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace SettingsRoutes;
using NotifyPlanner::Hour;
using NotifyPlanner::Minute;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::SizeIs;

// Minutes from UTC, so local time is three hours behind.
constexpr int kBrasilia = -180;

/// A local time in March 2025. The tests' clock starts at noon of the 12th.
int64_t March(int day, int hour, int minute = 0) {
    // Subtracting the negative offset moves the time forward: noon in Brasília becomes 15:00 UTC.
    return DateTime{2025, 3, day, hour, minute}.ToMs() - kBrasilia * Minute;
}

// The filter accepts every kind, so what is absent from a plan was left out by the planner's own
// rules.
std::vector<PlannedNotice> PlanAll(const NotifyState& state, int64_t nowMs) {
    return NotifyPlanner::Plan(state, nowMs, kBrasilia, [](NotifyKind) { return true; });
}

TEST(RemindersTestPlanner, TheNightMovesToNineInTheMorning) {
    // The quiet time runs from 23:00 up to, but not including, 08:00. A notice due before midnight
    // moves to the next day, one due after midnight stays on its day.
    const std::pair<int64_t, int64_t> moves[] = {{March(12, 22, 59), March(12, 22, 59)},
                                                 {March(12, 23), March(13, 9)},
                                                 {March(13, 0), March(13, 9)},
                                                 {March(13, 7, 59), March(13, 9)},
                                                 {March(13, 8), March(13, 8)}};
    for (const auto& [due, planned] : moves) EXPECT_EQ(NotifyPlanner::AvoidQuietHours(due, kBrasilia), planned);
    // Noon in Brasília is midnight in Tokyo.
    EXPECT_EQ(NotifyPlanner::AvoidQuietHours(March(12, 12), 9 * 60), March(12, 21));
}

TEST(RemindersTestPlanner, ATournamentIsAnnouncedOnTimeOrNotAtAll) {
    const int64_t now = March(12, 22, 30);
    // The notice comes ten minutes ahead: 22:50 for a start at 23:00.
    EXPECT_THAT(PlanAll({.FlashStartMs = March(12, 23)}, now),
                ElementsAre(Field(&PlannedNotice::AtMs, March(12, 22, 50))));
    // Its notice would fall at 23:20, in the quiet time. Moved to the morning it would come after
    // the start, so it is dropped.
    EXPECT_THAT(PlanAll({.FlashStartMs = March(12, 23, 30)}, now), IsEmpty());
    // Ten minutes ahead would be 22:28, already past at 22:30.
    EXPECT_THAT(PlanAll({.FlashStartMs = March(12, 22, 38)}, now), IsEmpty());
}

TEST(RemindersTestPlanner, OnlyAStreakOfTwoDaysWithTheBonusStillToComeIsAtRisk) {
    const int64_t now = March(12, 12);
    EXPECT_THAT(PlanAll({.BonusAtMs = now + Hour, .Streak = 1}, now), SizeIs(1));
    EXPECT_THAT(PlanAll({.BonusAtMs = now - Hour, .Streak = 5}, now), IsEmpty());
    // The bonus is due at 13:00 and the warning at 09:00 the next day, 20 hours later.
    EXPECT_THAT(PlanAll({.BonusAtMs = now + Hour, .Streak = 5}, now),
                Contains(testing::FieldsAre(NotifyKind::Streak, March(13, 9), "Sua sequência está em risco",
                                            "Entre hoje para não perder seus 5 dias seguidos.")));
}

struct RemindersTest : testing::Test {
    /// Every countdown ends half a minute past a whole one, so the seconds that a test takes do not show.
    RemindersTest() {
        // The half minute makes twelve hours 43,230,000 ms, which still fits an int.
        const auto in = [](int64_t ms) { return static_cast<int>(ms + Minute / 2); };
        DevServer::TestControls& controls = app.Server.Controls;
        controls.Replace("get_rewards", RewardsDto{.chips = 10'000, .daily = {.nextInMs = in(12 * Hour), .streak = 4}});
        controls.Replace("get_wheel", WheelDto{.nextInMs = in(3 * Hour)});
        controls.Replace("get_freeroll", FreerollDto{.usedToday = true, .nextInMs = in(11 * Hour + 30 * Minute)});

        // Starts from the server's real answer and swaps its tournaments, so the rest of the lobby
        // stays usable.
        auto lists = Json::Read<TierListDto>(app.Server.Call(app.Player(), "list_tables"));
        lists.tournaments.clear();
        // Out of order on purpose for the choice: 8 minutes is too near for a notice ten minutes
        // ahead, so the start in 40 minutes is announced, at 12:30.
        for (const int minutes : {100, 8, 40}) {
            lists.tournaments.push_back({.scheduleMinutes = 30, .nextStartInMs = in(minutes * Minute)});
        }
        controls.Replace("list_tables", lists);
    }

    // Keeps the device's order, which is not sorted by time, and drops the seconds.
    std::vector<std::string> Scheduled() const {
        std::vector<std::string> lines;
        for (const ScheduledNotice& notice : app.Machine.Notices()) {
            const DateTime at = Clock::ToLocal(notice.atUtcMs);
            lines.push_back(fmt::format("{} {:02}:{:02} {}", at.day, at.hour, at.minute, notice.title));
        }
        return lines;
    }

    AppDriver app;
};

TEST_F(RemindersTest, APausePlansThemOutsideTheNightAndAReturnCancelsThem) {
    app.StartAsGuest();
    app.SetPaused(true);
    // The bonus falls due at midnight and the freeroll at 23:30, so both move to 09:00. The streak
    // warning counts from the unmoved bonus time, which puts it at 20:00. No tournament appears,
    // because that kind starts switched off.
    EXPECT_THAT(Scheduled(), ElementsAre("13 09:00 Seu bônus diário está pronto", "12 15:00 A roleta está liberada",
                                         "13 09:00 Freeroll disponível", "13 20:00 Sua sequência está em risco"));
    app.SetPaused(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(RemindersTest, QuittingPlansTheKindsThatAreOnAndTheNextStartCancelsThem) {
    app.StartAsGuest();
    OpenNotifications(app);
    // One tap flips each switch: three kinds go off and the tournament goes on, which leaves the
    // wheel and the tournament.
    for (const char* kind : {"bonus", "freeroll", "torneio", "sequencia"}) TapSetting(app, kind);
    app.Quit();
    EXPECT_THAT(Scheduled(),
                ElementsAre("12 15:00 A roleta está liberada", "12 12:30 Torneio relâmpago em 10 minutos"));

    app.StartAsGuest();
    EXPECT_THAT(Scheduled(), IsEmpty());
    OpenNotifications(app);
    // The new start cancels what was scheduled but keeps the switches.
    EXPECT_EQ(SettingButton(app, "torneio").Caption().Text(), "LIGADO");
}

TEST_F(RemindersTest, TheCountdownsRunOnWhileTheAppIsPaused) {
    app.StartAsGuest();
    app.SetPaused(true);
    app.Time.Advance(2 * 3600);
    app.Quit();
    // Three hours from the start, not from the quit two hours later, which would give 17:00.
    EXPECT_THAT(Scheduled(), Contains("12 15:00 A roleta está liberada"));
}

/// A phone whose owner takes a while to answer.
struct Phone : Device {
    Phone() { NoticePermission = Permission::NotAsked; }
    void RequestNoticePermission() override {
        ++asked;
        // Stays pending until a test writes the answer, as with a real dialog.
        NoticePermission = Permission::Pending;
    }

    int asked = 0;
};

TEST_F(RemindersTest, ThePermissionIsAskedUnpromptedOnceOnTheThirdCountedStart) {
    Phone& phone = app.Keep<Phone>();
    // The number of requests expected after each of four starts.
    for (const int asked : {0, 0, 1, 1}) {
        app.StartAsGuest();
        EXPECT_EQ(phone.asked, asked);
        // Refused already before the third start, and the question still comes there; the fourth
        // does not repeat it.
        phone.NoticePermission = Permission::Refused;
    }
    app.SetPaused(true);
    EXPECT_THAT(phone.Notices(), IsEmpty());
}

TEST_F(RemindersTest, ADeviceWithoutLocalNoticesIsNeverAskedForThePermission) {
    Phone& phone = app.Keep<Phone>();
    phone.Facts.localNotices = false;
    for (int start = 0; start < 4; ++start) app.StartAsGuest();
    EXPECT_EQ(phone.asked, 0);
    EXPECT_NE(Prefs().GetInt("notif_asked"), 1);  // a later device that has them is still asked once
}

TEST_F(RemindersTest, ThePanelAsksForThePermissionAndTellsTheAnswer) {
    Phone& phone = app.Keep<Phone>();
    app.StartAsGuest();
    OpenNotifications(app);
    // The wheel starts switched on, so this tap turns it off and needs no permission. The next one
    // turns it on and asks.
    TapSetting(app, "roleta");
    EXPECT_EQ(phone.asked, 0);
    TapSetting(app, "roleta");
    EXPECT_EQ(phone.asked, 1);
    // A pending question is not yet shown as a refusal.
    EXPECT_FALSE(app.Sees("Sem permissão"));
    phone.NoticePermission = Permission::Refused;
    app.WaitFor("Sem permissão");

    app.Tap("PERMITIR");
    // The panel has to notice the new answer by itself, without another tap.
    phone.NoticePermission = Permission::Allowed;
    app.WaitFor("Permissão do Android: concedida");
    EXPECT_FALSE(app.Sees("PERMITIR"));
}

TEST(RemindersTestDevice, OnlyAnAndroidBefore33NeedsNoPermission) {
    Phone phone;
    // The permission was never asked on this phone, so the result rests on the number after
    // "API-". A missing number, zero or another system counts as needing permission.
    const std::pair<const char*, bool> systems[] = {{"Android OS 12 / API-32 (SP2A)", true},
                                                    {"Android OS 13 / API-33", false},
                                                    {"API-", false},
                                                    {"API-0", false},
                                                    {"Linux 6.1", false}};
    for (const auto& [system, granted] : systems) {
        phone.Facts.operatingSystem = system;
        EXPECT_EQ(LocalNotifier::HasPermission(), granted) << system;
    }
}

}  // namespace
}  // namespace Devaze::Testing
