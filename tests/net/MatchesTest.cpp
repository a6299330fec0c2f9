/*
 * Follows a signed-in client through joining, playing at, rejoining, watching and leaving matches
 * of the four games. A join first asks a server procedure for a match and then joins that match
 * over the socket, so the tests hold back one of these steps, act in the meantime, and release it.
 * They then compare what the client believes about its seat with who is present at the server's
 * table. Moves are checked by the match, opcode and payload that arrive at the server.
 */
#include "net/ClientFixture.h"

namespace Devaze::Net {
namespace {

class MatchesTest : public GuestFixture {
protected:
    /// "match opcode payload" of every match message that reached the server since the last time.
    std::vector<std::string> Sent(const std::map<std::string, std::string>& namesById) {
        // The moves are started without being awaited, so they need some frames to arrive.
        RunFor(0.5);
        std::vector<std::string> sent;
        for (const auto& message : std::exchange(controls.Messages, {})) {
            // An id that the test has not named makes at() throw, so a move sent to an unknown
            // match can't go unnoticed.
            sent.push_back(namesById.at(message.MatchId) + " " + std::to_string(message.Op) + " " + message.Data);
        }
        return sent;
    }

    template <class T>
    bool IsCancelled(Task<T> task) {
        // Called only to wait for the end of the task; its text is not needed, since the kind of
        // the failure decides.
        FailureOf(task);
        return task.Failure() && KindOf(task.Failure()) == "CancelledError";
    }
};

TEST_F(MatchesTest, EachJoinAsksItsProcedureAndTakesTheSeat) {
    PokerClient& c = *client;
    const struct {
        std::function<Task<>()> join;
        const char *procedure, *payload, *metadata, *searching, *joined;
        // Poker tables, tournaments, challenges and Omaha share this way out, so only the rows of
        // the other games name their own.
        Task<> (PokerClient::*leave)() = &PokerClient::LeaveTableAsync;
    } cases[] = {
        {[&] { return c.JoinTableAsync("a"); }, "quick_join", R"({"tier":"a"})", "", "Procurando mesa...", "Na mesa"},
        {[&] { return c.JoinCampoAsync("b"); }, "quick_join", R"({"campo":"b"})", "", "Procurando mesa...", "Na mesa"},
        {[&] { return c.JoinTournamentAsync("c", false); }, "quick_join", R"({"tournament":"c"})", "",
         "Procurando torneio...", "No torneio"},
        {[&] { return c.JoinTournamentAsync("d", true); }, "quick_join", R"({"tournament":"d"})", R"({"ticket":"1"})",
         "Procurando torneio...", "No torneio"},
        {[&] { return c.JoinChallengeAsync("start_daily"); }, "start_daily", "", "", "Abrindo a partida...",
         "Na partida"},
        {[&] { return c.JoinOmahaAsync("e"); }, "omaha_join", R"({"tier":"e"})", "", "Procurando mesa de Omaha...",
         "Na mesa"},
        {[&] { return c.JoinBlackjackAsync("f"); }, "bj_join", R"({"tier":"f"})", "", "Procurando mesa de blackjack...",
         "Na mesa de blackjack", &PokerClient::LeaveBlackjackAsync},
        {[&] { return c.JoinBlackjackTournamentAsync("g"); }, "bjt_join", R"({"tournament":"g"})", "",
         "Procurando torneio de blackjack...", "No torneio de blackjack", &PokerClient::LeaveBlackjackAsync},
        {[&] { return c.JoinTrucoAsync("mineiro", 4, 500, true); }, "truco_join",
         R"({"variant":"mineiro","players":4,"stake":500,"catch":1})", "", "Procurando mesa de truco...",
         "Na mesa de truco", &PokerClient::LeaveTrucoAsync},
        {[&] { return c.JoinCoringaAsync(3, 200); }, "coringa_join", R"({"players":3,"stake":200})", "",
         "Procurando mesa de coringa...", "Na mesa de coringa", &PokerClient::LeaveCoringaAsync},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.payload);
        const auto& match = controls.Script(expected.procedure);
        Await(expected.join());
        EXPECT_EQ(LastPayload(expected.procedure), expected.payload);
        EXPECT_EQ(LastMetadata(), expected.metadata);
        // Taking the texts also empties the list for the next case. A text added by the leave
        // below would therefore show up there as an extra one and fail it.
        EXPECT_THAT(std::exchange(statuses, {}), ElementsAre(expected.searching, expected.joined));
        EXPECT_TRUE(match.HasPlayer(me) && c.HasActiveMatch());

        Await((c.*expected.leave)());
        EXPECT_FALSE(match.HasPlayer(me) || c.HasActiveMatch());
    }
}

TEST_F(MatchesTest, MovesGoToTheirOwnMatchInOrder) {
    PokerClient& c = *client;
    // No match is held yet, so these two moves go nowhere: neither appears in the list expected
    // below.
    c.SendChatAsync("lost", false);
    c.BlackjackBetAsync(5);

    std::map<std::string, std::string> names{{SitAtTable().Id, "poker"}, {controls.Script("bj_join").Id, "bj"}};
    Await(c.JoinBlackjackAsync("bj"));
    c.SendActionAsync({"raise", 40});
    c.SendRebuyAsync();
    c.SendAddonAsync();
    c.SendReactionAsync("gg");
    c.SendChatAsync("\"oi\"\n", false);
    // The flag steers chat away from the poker table. With poker still held, this line goes to
    // blackjack, and the later ones go to coringa and then truco, each being the game joined last.
    // The text is empty and the bet after it is 0, yet both are sent.
    c.SendChatAsync("", true);
    c.BlackjackBetAsync(0);
    c.BlackjackInsuranceAsync(false);
    c.BlackjackActionAsync("double");
    c.SendBlackjackReactionAsync("gg");
    EXPECT_THAT(Sent(names), ElementsAre(R"(poker 1 {"type":"raise","amount":40})", "poker 2 {}", "poker 4 {}",
                                         R"(poker 3 {"id":"gg"})", R"(poker 5 {"text":"\"oi\"\n"})",
                                         R"(bj 5 {"text":""})", R"(bj 20 {"amount":0})", R"(bj 21 {"take":false})",
                                         R"(bj 22 {"type":"double"})", R"(bj 3 {"id":"gg"})"));

    names[controls.Script("coringa_join").Id] = "coringa";
    Await(c.JoinCoringaAsync(4, 100));
    // Color 0 and last false are written out in the payload rather than left out as defaults.
    c.CoringaPlayAsync(2, 0, false);
    c.CoringaActionAsync("draw");
    c.SendCoringaReactionAsync("gg");
    c.SendChatAsync("a", true);
    names[controls.Script("truco_join").Id] = "truco";
    Await(c.JoinTrucoAsync("paulista", 2, 100, false));
    c.TrucoPlayAsync(1);
    c.TrucoActionAsync("run");
    c.TrucoOnzeAsync(false);
    c.SendTrucoReactionAsync("gg");
    c.SendChatAsync("b", true);
    EXPECT_THAT(Sent(names), ElementsAre(R"(coringa 41 {"type":"play","i":2,"color":0,"last":false})",
                                         R"(coringa 41 {"type":"draw"})", R"(coringa 3 {"id":"gg"})",
                                         R"(coringa 5 {"text":"a"})", R"(truco 40 {"type":"play","i":1})",
                                         R"(truco 40 {"type":"run"})", R"(truco 40 {"type":"onze","play":false})",
                                         R"(truco 3 {"id":"gg"})", R"(truco 5 {"text":"b"})"));
}

TEST_F(MatchesTest, AMoveThatCannotGoIsReportedButPokerSmallTalkIsNot) {
    Testing::AllowWarning("Reconexão falhou: ");
    SitAtTable();
    wire.SetCondition(MemoryWire::Condition::Unreachable);
    // Gives the client time to notice the lost connection, so that the texts this causes are
    // cleared before the moves are tried.
    RunFor(0.5);
    statuses.clear();

    Await(client->SendReactionAsync("gg"));
    Await(client->SendChatAsync("oi", false));
    EXPECT_THAT(statuses, IsEmpty());
    Await(client->SendActionAsync({"fold"}));
    EXPECT_THAT(statuses, ElementsAre(testing::StartsWith("Falha ao enviar: ")));
}

TEST_F(MatchesTest, ALeaveWhileLookingForATableTakesNoSeat) {
    controls.Script("truco_join");
    controls.Hold("truco_join");
    const Task<> join = client->JoinTrucoAsync("paulista", 2, 100, false);
    // The join is now waiting for the procedure's answer and has not reached the socket, which is
    // why no "join" call may appear once the answer is released.
    RunFor(1);
    Await(client->LeaveTrucoAsync());
    controls.Restore("truco_join");

    EXPECT_TRUE(IsCancelled(join));
    EXPECT_THAT(controls.CallsTo("join"), IsEmpty());
    EXPECT_FALSE(client->HasTrucoMatch());
}

TEST_F(MatchesTest, AnOvertakenJoinGivesItsSeatBackBeforeTheNextJoinStarts) {
    const auto& table = controls.Script("bj_join");
    for (const bool comesBack : {false, true}) {
        controls.Hold("join");
        const Task<> first = client->JoinBlackjackAsync("bj");
        // The server has already given the seat, but its answer is held back, so the client leaves
        // without yet knowing that it sits there.
        Until([&] { return table.HasPlayer(me); });
        Await(client->LeaveBlackjackAsync());
        const Task<> second = comesBack ? client->JoinBlackjackAsync("bj") : Task<>();
        RunFor(1);
        // With the list emptied just before the release, entry 0 is the first thing the client
        // does afterwards: it must be the leave. If the second join went first, the late leave
        // could take away the new seat.
        controls.Calls.clear();
        controls.Restore("join");

        EXPECT_TRUE(IsCancelled(first));
        Await(second);
        RunFor(1);
        EXPECT_EQ(controls.Calls.at(0).Name, "leave");
        EXPECT_EQ(table.HasPlayer(me), comesBack);
        EXPECT_EQ(client->HasBlackjackMatch(), comesBack);
    }
}

TEST_F(MatchesTest, RejoinsNeedAHeldMatchAndTellWhenItIsGone) {
    EXPECT_EQ(FailureOf(client->RejoinBlackjackAsync()), "Sem mesa de blackjack");
    EXPECT_EQ(FailureOf(client->RejoinTrucoAsync()), "Sem partida de truco");
    EXPECT_EQ(FailureOf(client->RejoinCoringaAsync()), "Sem partida de coringa");

    const std::string table = controls.Script("bj_join").Id;
    Await(client->JoinBlackjackAsync("bj"));
    statuses.clear();
    Await(client->RejoinBlackjackAsync());
    EXPECT_THAT(statuses, ElementsAre("Voltando à mesa de blackjack...", "Na mesa de blackjack"));

    controls.EndMatch(table);
    // FailureOf keeps only the text and Error wraps it again, so the match is recognized as gone
    // by its message. Not every "not found" counts, as the next line shows.
    EXPECT_TRUE(PokerClient::IsMatchNotFound(Error(FailureOf(client->RejoinBlackjackAsync()))));
    EXPECT_FALSE(PokerClient::IsMatchNotFound(Error("User not found")));
    EXPECT_FALSE(PokerClient::IsMatchNotFound(std::exception_ptr()));
}

TEST_F(MatchesTest, ARefusedSeatGoesBackToWatching) {
    auto& table = OpenPrivateTable();
    controls.Replace("friend_watch", FriendWatchDto{.ok = true, .matchId = table.Id, .code = "K7"});
    Await(client->WatchFriendAsync("amigo"));
    table.RefuseSeats = "mesa cheia";
    EXPECT_EQ(FailureOf(client->SitFromSpectatorAsync()), "mesa cheia");
    EXPECT_TRUE(client->IsSpectating());
    EXPECT_EQ(table.SpectatorCount(), 1);
    // The code came with the friend's reply, but it is not shown while watching, nor after a
    // refused attempt to sit. It appears once the seat is taken.
    EXPECT_EQ(client->PrivateCode, "");

    table.RefuseSeats.clear();
    Await(client->SitFromSpectatorAsync());
    EXPECT_FALSE(client->IsSpectating());
    EXPECT_TRUE(table.HasPlayer(me));
    EXPECT_EQ(client->PrivateCode, "K7");
}

TEST_F(MatchesTest, AFriendWhoCannotBeWatchedSaysWhy) {
    controls.Replace("friend_watch", R"({"ok":false,"error":"Saiu da mesa"})");
    EXPECT_EQ(FailureOf(client->WatchFriendAsync("amigo")), "Saiu da mesa");
    // A reply that gives neither a match nor a reason gets a fixed text.
    for (const char* reply : {R"({"ok":true})", "null"}) {
        controls.Replace("friend_watch", reply);
        EXPECT_EQ(FailureOf(client->WatchFriendAsync("amigo")), "Não dá para assistir agora");
    }
}

TEST_F(MatchesTest, ALeaveWhileSittingDownNeitherSitsNorWatches) {
    auto& table = controls.Script("quick_join");
    // Sitting down means leaving as a watcher and joining again as a player. The leave is caught
    // in the first step, in the second with a seat granted, and in the second with a seat refused.
    // In the last case the usual return to watching must not happen either.
    for (const auto& [step, refusal] : {std::pair{"leave", ""}, {"join", ""}, {"join", "mesa cheia"}}) {
        SCOPED_TRACE(std::string(step) + refusal);
        Await(client->WatchMatchAsync(table.Id));
        table.RefuseSeats = refusal;
        controls.Hold(step);
        const Task<> sit = client->SitFromSpectatorAsync();
        RunFor(1);
        client->LeaveTableAsync();
        controls.Restore(step);

        // Any failure will do, since a refusal and a cancelled join need not carry the same text.
        EXPECT_NE(FailureOf(sit), "no failure");
        EXPECT_THAT(table.Present(), IsEmpty());
        EXPECT_FALSE(client->HasActiveMatch());
    }
}

TEST_F(MatchesTest, ASeatAtAOnceWatchedTableIsNotWatching) {
    const auto& table = controls.Script("quick_join");
    // Both ways lead back to the very match that was watched, so whether the client is watching
    // must depend on the latest join and not on the match id.
    for (const bool byId : {false, true}) {
        Await(client->WatchMatchAsync(table.Id));
        EXPECT_EQ(LastMetadata(), R"({"spectate":"1"})");
        Await(client->LeaveTableAsync());
        Await(byId ? client->JoinMatchByIdAsync(table.Id) : client->JoinTableAsync("micro"));
        EXPECT_FALSE(client->IsSpectating());
        Await(client->LeaveTableAsync());
    }
}

TEST_F(MatchesTest, TheCodeOfARefusedPrivateTableDoesNotReachTheNextTable) {
    const auto& table = OpenPrivateTable();
    controls.Script("quick_join");
    for (const bool tournament : {false, true}) {
        // The join by id fails after it was handed a code; nothing of that code may remain when
        // the next table, which has none, is joined.
        EXPECT_NE(FailureOf(client->JoinMatchByIdAsync(table.Id, "ERRADO")), "no failure");
        Await(tournament ? client->JoinTournamentAsync("sng", false) : client->JoinChallengeAsync("quick_join", "{}"));
        EXPECT_EQ(client->PrivateCode, "");
    }
}

}  // namespace
}  // namespace Devaze::Net
