/*
 * Drives usage events from the client to the development server and checks what arrives there.
 * Some tests play through the app, others call Telemetry directly around a logged-in client.
 * Entries queue up, leave in batches through metrics_track and are read back from the server's
 * metrics. The driver advances the time, so the length and order of the waits decide which batch
 * an entry falls into.
 */
#include "root/Telemetry.h"

#include <gmock/gmock.h>

#include "devserver/metrics/Metrics.h"
#include "support/app/ShellRoutes.h"

namespace Devaze::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using Entry = DevServer::Metrics::Entry;

// Received looks at entries the server took in, while Batches counts calls, failed ones included.
// A batch that was refused therefore raises the second and not the first.
struct TelemetryTest : testing::Test {
    std::vector<Entry> Received(std::string_view name) const {
        std::vector<Entry> entries;
        std::ranges::copy_if(app.Server.Get<DevServer::Metrics>().Received, std::back_inserter(entries),
                             [&](const Entry& entry) { return entry.Name == name; });
        return entries;
    }
    int Batches() const { return Count(app.Server.Controls.CallsTo("metrics_track")); }

    /// A client outside any app, whose session's start has been sent.
    PokerClient& SignedIn() {
        // The six seconds outlast the five that the first batch waits, so session_start is gone
        // before a test begins. Clearing the calls restarts Batches at zero, but Received still
        // holds that session_start.
        PokerClient& client = app.AddPlayer();
        Telemetry::OnLoggedIn(client.shared_from_this(), false);
        app.Wait(6);
        app.Server.Controls.Calls.clear();
        return client;
    }

    AppDriver app;
};

TEST_F(TelemetryTest, ARunReportsItsSessionUnderALastingVisitorId) {
    app.Machine.Facts = {.platform = "Android", .operatingSystem = "Android \"14\" / API-34 (UP1A.231005)", .dpi = 300};
    app.StartAtEntry();
    app.Tap("Jogar como convidado");
    Shell::WaitForHome(app);
    Telemetry::LobbyView();
    app.Wait(5);

    EXPECT_EQ(Batches(), 1);
    EXPECT_EQ(Received("lobby_view").size(), 1);
    const Entry start = Received("session_start").at(0);
    EXPECT_THAT(start.Props, MatchesRegex(R"(\{"is_new_user":true,"boot_ms":[0-9]+\})"));
    EXPECT_THAT(start.Id, MatchesRegex("e[a-z0-9]{12}"));
    // The entry waits about five seconds for its batch, and its age on arrival tells the server
    // so.
    EXPECT_NEAR(start.AgeMs, 5000, 60);
    EXPECT_EQ(start.Context.at("device"), "tablet");
    // Quotes, the slash and parentheses are dropped, which leaves two spaces where the slash
    // stood. The rest is cut to 24 characters, so the build number ends at "UP1A.".
    EXPECT_EQ(start.Context.at("os"), "Android 14  API-34 UP1A.");

    app.StartAsGuest();
    app.Wait(6);
    EXPECT_EQ(Received("session_end").at(0).Props, R"({"dur_s":6})");
    const Entry again = Received("session_start").at(1);
    EXPECT_THAT(again.Props, HasSubstr(R"("is_new_user":false)"));
    EXPECT_EQ(again.Context.at("visitor"), start.Context.at("visitor"));
    EXPECT_NE(again.Context.at("session"), start.Context.at("session"));
}

TEST_F(TelemetryTest, SigningIntoAnotherAccountStartsAnotherSessionAndLinkingDoesNot) {
    PokerClient& ana = app.AddPlayer();
    // Gives Ana's account the e-mail and password that the sign-in further down uses.
    app.Link(ana);
    app.StartAsGuest();
    Shell::OpenSaveForm(app);
    Shell::FillForm(app, "bia@example.com", AppDriver::kPassword, AppDriver::kPassword);
    app.Tap("Salvar");
    app.WaitFor("Progresso salvo!");

    app.App().OpenAccountPanel(false, false);
    Shell::FillForm(app, AppDriver::kEmail, AppDriver::kPassword);
    app.Tap("Entrar");
    app.Wait(6);
    ASSERT_EQ(Received("session_start").size(), 2);
    EXPECT_EQ(Received("session_start")[1].UserId, ana.UserId());
    EXPECT_EQ(Received("session_end").size(), 1);
}

TEST_F(TelemetryTest, ABacklogIsCappedAndLeavesInOrderOneBatchASecond) {
    // Without a client nothing leaves during the ten seconds. Of 205 invites the first 200 stay
    // and the last five are dropped, so the last to arrive is "199".
    for (int i = 0; i < 205; ++i) Telemetry::InviteSent(std::to_string(i));
    app.Wait(10);
    Telemetry::OnLoggedIn(app.AddPlayer().shared_from_this(), false);
    app.Wait(2.5);
    // Batches leaving about 0, 1 and 2 seconds after the login make three within 2.5 seconds.
    EXPECT_EQ(Batches(), 3);

    app.Wait(20);
    EXPECT_EQ(Batches(), 10);
    ASSERT_EQ(Received("invite_sent").size(), 200);
    EXPECT_EQ(Received("invite_sent").back().Props, R"({"channel":"199"})");
}

TEST_F(TelemetryTest, ABatchIsTriedThreeTimesAndThenDropped) {
    SignedIn();
    app.Server.Controls.Fail("metrics_track", 500, "fora do ar", 3);
    const double began = Clock::Real();
    std::vector<int> triedAt;
    Telemetry::Track("lost");
    for (int batch = 1; batch <= 4; ++batch) {
        app.WaitUntil([&] { return Batches() == batch; }, 40);
        triedAt.push_back(static_cast<int>(Clock::Real() - began));
        // Queued only after the third failure, so this entry cannot share the fate of the dropped
        // batch.
        if (batch == 3) Telemetry::Track("kept");
    }
    // The tries are 10 and 20 seconds apart. The third failure drops the batch but still holds
    // back the next one, for 30 seconds: 35 + 30 = 65.
    EXPECT_THAT(triedAt, ElementsAre(5, 15, 35, 65));
    EXPECT_EQ(Received("lost").size(), 0);
    EXPECT_EQ(Received("kept").size(), 1);
}

TEST_F(TelemetryTest, OnlyALongPauseSplitsTheSessionAndItEndsWhereThePauseBegan) {
    SignedIn();
    app.PauseFor(1799.5);
    app.Wait(10);
    EXPECT_EQ(Received("session_end").size(), 0);

    app.PauseFor(1801);
    app.Wait(10);
    // The session counts 6 + 1799.5 + 10 = 1815.5 seconds, cut to 1815. The pause of 1801 seconds
    // that ended it is left out.
    EXPECT_EQ(Received("session_end").at(0).Props, R"({"dur_s":1815})");
    EXPECT_EQ(Received("session_start").size(), 2);
}

TEST_F(TelemetryTest, ASeatIsReportedOnceAndOnlyAfterItWasAccepted) {
    const PokerClient& client = SignedIn();
    const TableViewDto table{.players = {{.userId = "a"}, {}, {.userId = "b", .isBot = true}, {.userId = "c"}}};

    // A table seen before the acceptance reports nothing, and the failure discards the request, so
    // the late acceptance has none to complete.
    Telemetry::SeatRequest("");
    client.StateReceived.Raise(table);
    Telemetry::SeatFailed();
    Telemetry::SeatAccepted();
    client.StateReceived.Raise(table);

    Telemetry::SeatRequest("praia");
    Telemetry::SeatAccepted();
    // The extra half millisecond keeps rounding down from turning 250 into 249. The wait runs from
    // the request to the first table after the acceptance, and the second table adds no entry.
    app.Step(0.2505);
    client.StateReceived.Raise(table);
    client.StateReceived.Raise(table);
    app.Wait(6);
    ASSERT_EQ(Received("table_seated").size(), 1);
    EXPECT_EQ(Received("table_seated")[0].Props,
              R"({"campo":"praia","mode":"cash","humans":2,"bots":1,"wait_ms":250})");
}

}  // namespace
}  // namespace Devaze::Testing
