/*
 * Takes a client through dropped sockets, hung calls, pauses and stalled frames on a clock the
 * tests move, and checks whether it gets back to its match or gives it up. A typical test joins a
 * match, drops the socket, runs frames until the client has settled and compares the gathered
 * events. "lost" comes first, then "resynced" or "gone" with a reason. The controls hold, fail or
 * break the server's calls by name and record them, so the tests can also count attempts.
 */
#include "net/ClientFixture.h"
#include "net/records/Op.h"

namespace Devaze::Net {
namespace {

class RecoveryTest : public GuestFixture {
protected:
    // The check on events covers the moment after a drop when the client may not be recovering
    // yet, which would end the wait at once. Older events satisfy it too, so a test that waits for
    // a second recovery clears them first.
    void RunUntilRecovered() {
        Until([&] { return !events.empty() && !client->IsRecovering(); });
    }

    /// The app is in the background, where no frame runs, and comes back.
    Task<> BeAway(double seconds) {
        client->NotePause();
        // The clock jumps without a frame, and the zero passed below leaves the client to measure
        // the absence from NotePause.
        time.Advance(seconds);
        return client->ResumeAsync(0);
    }

    // Counts from the last time Calls was cleared, so without clearing, the socket of the first
    // sign-in is included.
    size_t Sockets() const { return controls.CallsTo("connect").size(); }
};

TEST_F(RecoveryTest, ADroppedSocketComesBackToEveryHeldMatch) {
    const auto& table = SitAtTable();
    const auto& truco = controls.Script("truco_join");
    Await(client->JoinTrucoAsync("paulista", 2, 100, false));
    statuses.clear();

    controls.DropSocket(me);
    RunUntilRecovered();
    EXPECT_THAT(events, ElementsAre("lost", "resynced"));
    EXPECT_THAT(statuses, ElementsAre("Desconectado do servidor", "Reconectando..."));
    EXPECT_TRUE(table.IsConnected(me) && truco.IsConnected(me));
}

TEST_F(RecoveryTest, WithoutAMatchTheNextJoinOpensTheSocket) {
    controls.DropSocket(me);
    // With no match held there is nothing to win back, so five seconds pass without an event.
    RunFor(5);
    EXPECT_THAT(events, IsEmpty());

    controls.Script("quick_join");
    Await(client->JoinTableAsync("micro"));
    EXPECT_THAT(statuses, ElementsAre("Desconectado do servidor", "Reconectando...", "Procurando mesa...", "Na mesa"));
}

TEST_F(RecoveryTest, ARejoinRepeatsTheCodeAndTheWatching) {
    const auto& table = OpenPrivateTable();
    Await(client->WatchMatchAsync(table.Id, "K7"));
    controls.DropSocket(me);
    RunUntilRecovered();
    EXPECT_EQ(LastMetadata(), R"({"code":"K7","spectate":"1"})");

    // Taking a seat ends the watching, so the next rejoin must send the code alone.
    Await(client->SitFromSpectatorAsync());
    events.clear();
    controls.Calls.clear();
    controls.DropSocket(me);
    RunUntilRecovered();
    EXPECT_EQ(LastMetadata(), R"({"code":"K7"})");
}

TEST_F(RecoveryTest, BacksOffAndGivesUpAfterAMinute) {
    Testing::ExpectWarning("Reconexão falhou: ");
    SitAtTable();
    controls.Fail("connect");
    controls.DropSocket(me);

    std::vector<int> waits;
    std::optional<double> lastAttempt;
    for (size_t seen = Sockets(); client->HasActiveMatch() && waits.size() < 20; Frame()) {
        // A frame that opened no socket has nothing to record. The exchange stores the new count
        // and compares the old one with it.
        if (std::exchange(seen, Sockets()) == Sockets()) continue;
        // The cast drops the fraction that comes from attempts starting on whole frames.
        if (lastAttempt) waits.push_back(static_cast<int>(Clock::Real() - *lastAttempt));
        lastAttempt = Clock::Real();
    }
    RunUntilRecovered();
    EXPECT_EQ(Sockets(), 1u + 10);
    // Eight waits lie between nine attempts and add up to 55 seconds. The tenth attempt shows only
    // in the socket count, because the loop stops once the match is given up.
    EXPECT_THAT(waits, ElementsAre(1, 2, 4, 8, 10, 10, 10, 10));
    EXPECT_THAT(events, ElementsAre("lost", "gone: Sem conexão com o servidor."));
}

TEST_F(RecoveryTest, AnAttemptThatHangsIsAbandonedForAnother) {
    Testing::ExpectWarning("Reconexão falhou: A conexão demorou demais");
    const auto& table = SitAtTable();
    // The join that seated the player is already done, so the one that never answers is the first
    // rejoin.
    controls.Break("join", 1);
    controls.DropSocket(me);
    RunUntilRecovered();
    EXPECT_THAT(events, ElementsAre("lost", "resynced"));
    EXPECT_TRUE(table.IsConnected(me));
}

TEST_F(RecoveryTest, AMatchThatHasEndedIsGivenUpAtOnce) {
    const auto& table = OpenPrivateTable();
    Await(client->JoinMatchByIdAsync(table.Id, "K7"));
    controls.DropSocket(me);
    controls.EndMatch(std::string(table.Id));
    // This is shorter than the first one-second wait between attempts, so the first attempt alone
    // must settle it.
    RunFor(0.75);
    EXPECT_THAT(events, ElementsAre("lost", "gone: A partida terminou."));
    EXPECT_FALSE(client->HasActiveMatch());
    EXPECT_EQ(client->PrivateCode, "");
}

TEST_F(RecoveryTest, LeavingEverythingEndsAReconnectInSilence) {
    Testing::AllowWarning("Reconexão falhou: ");
    SitAtTable();
    controls.Hold("join");
    controls.DropSocket(me);
    // The first join seated the player, so the second is the rejoin, now held at the server.
    Until([&] { return controls.CallsTo("join").size() == 2; });

    client->LeaveAsync();
    controls.Restore("join");
    // Half a minute is long enough for several retries, so the unchanged socket count below shows
    // that none was left running.
    RunFor(30);
    EXPECT_THAT(events, ElementsAre("lost"));
    EXPECT_FALSE(client->HasActiveMatch() || client->IsRecovering());
    EXPECT_EQ(Sockets(), 2u);
}

TEST_F(RecoveryTest, ALeaveDuringTheRejoinIsNotUndoneByIt) {
    const auto& table = SitAtTable();
    controls.Hold("join");
    controls.DropSocket(me);
    Until([&] { return controls.CallsTo("join").size() == 2; });

    Await(client->LeaveTableAsync());
    // The held join is answered only after the player has left, and must not put them back at the
    // table.
    controls.Restore("join");
    RunUntilRecovered();
    EXPECT_FALSE(client->HasActiveMatch() || table.HasPlayer(me));
}

TEST_F(RecoveryTest, AMoveMadeBeforeTheMatchIsJoinedAgainIsNotSentIntoTheVoid) {
    controls.Script("truco_join");
    Await(client->JoinTrucoAsync("paulista", 2, 100, false));
    controls.Hold("connect");
    controls.DropSocket(me);
    // The server has taken the new socket's hello, but has not answered it yet.
    Until([&] { return Sockets() == 2; });
    statuses.clear();
    Await(client->TrucoActionAsync("truco"));
    EXPECT_THAT(statuses, ElementsAre("Falha ao enviar: reconectando"));

    controls.Restore("connect");
    RunUntilRecovered();
    Await(client->TrucoActionAsync("truco"));
    RunFor(1);
    // Just the second move arrived: the first was refused with a status, not queued for later.
    EXPECT_EQ(controls.Messages.size(), 1u);
}

TEST_F(RecoveryTest, TheTimeAwayChoosesBetweenNothingAPingAndANewSocket) {
    // The rows sit on both sides of each limit. Under 2 seconds nothing happens, from 2 up to and
    // including 20 a ping tests the old socket, and one frame beyond 20 a new socket is opened
    // without a ping.
    const struct {
        double away;
        std::vector<std::string> events;
        size_t pings;
        size_t sockets;
    } cases[] = {
        {2 - kFrame, {}, 0, 0},
        {2, {"resynced"}, 1, 0},
        {20, {"resynced"}, 1, 0},
        {20 + kFrame, {"lost", "resynced"}, 0, 1},
    };
    SitAtTable();
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.away);
        events.clear();
        controls.Calls.clear();
        Await(BeAway(expected.away));
        EXPECT_EQ(events, expected.events);
        EXPECT_THAT(controls.CallsTo("ping"), SizeIs(expected.pings));
        EXPECT_EQ(Sockets(), expected.sockets);
    }

    events.clear();
    RunFor(2 - kFrame);
    // Even with 30 passed in, a resume less than two seconds after the last one does nothing.
    Await(client->ResumeAsync(30));
    EXPECT_THAT(events, IsEmpty()) << "the last resume has only just ended";
}

TEST_F(RecoveryTest, OnlyAnAnswerToThePingProvesTheSocket) {
    SitAtTable();
    // A 404 for the ping still shows that the server answered over this socket, so the socket is
    // kept. The 500 below does not count as proof.
    controls.Fail("ping", 404, "RPC Not Found", 1);
    Await(BeAway(5));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("resynced"));

    controls.Fail("ping", 500, "ocupado", 1);
    Await(BeAway(5));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("lost", "resynced"));

    controls.Break("ping");
    // Not awaited, because the ping never answers. The client waits three seconds before it
    // replaces the socket, and the check comes one frame earlier.
    BeAway(5);
    RunFor(3 - kFrame);
    EXPECT_THAT(events, IsEmpty());
    RunUntilRecovered();
    EXPECT_THAT(events, ElementsAre("lost", "resynced"));
}

TEST_F(RecoveryTest, AStalledFrameResumesAndHoldsStatesBackMeanwhile) {
    int pot = 0;
    client->StateReceived.Add([&](const TableViewDto& view) { pot = view.pot; });
    SitAtTable();
    controls.Hold("ping");

    // The frame adds its own length, so the gap is three seconds exactly, which is no stall. The
    // next gap is one frame longer and is.
    time.Advance(3 - kFrame);
    Frame();
    EXPECT_FALSE(client->IsRecovering());
    time.Advance(3);
    Frame();
    // This state arrives while the ping is held, so listeners must not see it until the recovery
    // ends.
    controls.Push(me, Op::State, R"({"pot":40})");
    RunFor(1);
    EXPECT_TRUE(client->IsRecovering());
    EXPECT_EQ(pot, 0);

    controls.Restore("ping");
    RunUntilRecovered();
    EXPECT_EQ(pot, 40);
}

TEST_F(RecoveryTest, ABacklogMetAfterAStallIsReadWholeAndThePingBehindItProvesTheSocket) {
    constexpr int kBacklog = 2'000;
    int heard = 0;
    client->ChatReceived.Add([&](const ChatMsgDto&) { ++heard; });
    SitAtTable();
    for (int number = 0; number < kBacklog; ++number) controls.Push(me, Op::ChatBcast, R"({"text":"oi"})");
    time.Advance(4);
    Frame();
    EXPECT_TRUE(client->IsRecovering());
    // One frame reads no more than its quota, so the answer to the ping has to wait behind the
    // remaining messages without the socket being taken for dead.
    EXPECT_EQ(heard, GameSocket::kMessagesPerFrame);

    RunUntilRecovered();
    EXPECT_THAT(events, ElementsAre("resynced"));
    EXPECT_EQ(heard, kBacklog);
    EXPECT_EQ(Sockets(), 1);
}

TEST_F(RecoveryTest, ChangingTheDevicesDateIsNoStall) {
    SitAtTable();
    // Moves the calendar clock a whole day ahead; stalls must be measured on a clock this does not
    // touch.
    time.SetUtcMs(Clock::UtcMs() + 86'400'000);
    RunFor(1);
    EXPECT_THAT(events, IsEmpty());
}

}  // namespace
}  // namespace Devaze::Net
