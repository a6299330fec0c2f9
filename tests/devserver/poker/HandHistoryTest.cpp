/*
 * Tests the stored hand history, its statistics and the analysis of a single hand. No cards are
 * played: Play raises the event that a table would raise, and History and Open read the result
 * back through the server's calls. The moves and sums in each record are therefore exactly what
 * the expected figures follow from.
 */
#include "devserver/poker/history/HandHistory.h"

#include <gmock/gmock.h>

#include "devserver/poker/Poker.h"
#include "net/Payload.h"
#include "support/ServerRig.h"

namespace Devaze::DevServer {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::FloatNear;

struct HandHistoryTest : testing::Test, Testing::ServerRig {
    /// Ana holds aces in seat 0, against two others.
    void Play(HandRecordDto hand) {
        // Ids count up from 1 in the order played, and they replace any id or players that the
        // test gave.
        hand.id = std::to_string(++played);
        hand.players = {{.seat = 0, .isHero = true, .hole = {"As", "Ah"}}, {.seat = 1}, {.seat = 2}};
        Host.Get<Poker>().HandRecorded.Raise(ana, hand);
    }
    HandHistoryDto History() { return Json::Read<HandHistoryDto>(Host.Call(ana, "get_hand_history", "")); }
    HandReplyDto Open(Account& caller, const std::string& id) {
        return Json::Read<HandReplyDto>(Host.Call(caller, "get_hand", Payload("id", id)));
    }

    Account& ana = Host.Accounts.Create("Ana");
    int played = 0;
};

TEST_F(HandHistoryTest, KeepsTheLastHandsAndOpensThemOnlyForTheirPlayer) {
    // The loop includes its limit and plays 31 hands where 30 are kept. The newest comes first,
    // hand 1 has dropped out and hand 2 is the oldest left.
    for (int i = 0; i <= HandHistory::kKeptHands; ++i) Play({});
    EXPECT_EQ(Count(History().hands), 30);
    EXPECT_EQ(History().hands.front().id, "31");
    EXPECT_FALSE(Open(ana, "1").ok);
    EXPECT_TRUE(Open(ana, "2").ok);
    // The hand still exists, but another account gets nothing for its id.
    EXPECT_FALSE(Open(Host.Accounts.Create("Bia"), "2").hand);
}

TEST_F(HandHistoryTest, CountsOwnPreflopMovesAndOnlyCashAsProfit) {
    Play({.table = "a", .kind = "cash", .actions = {{0, "raise", 60, "preflop"}}, .net = 100});
    Play({.table = "a", .kind = "cash", .actions = {{0, "call", 20, "preflop"}, {0, "raise", 9, "flop"}}, .net = -40});
    Play({.table = "b",
          .kind = "cash",
          .actions = {{0, "blind", 20, "preflop"}, {1, "raise", 60, "preflop"}},
          .net = -20});
    Play({.table = "c", .kind = "tournament", .net = 5000});

    const HandStatsDto stats = History().stats;
    // Ana put chips in by choice in two of four hands (50) and raised before the flop in one (25).
    // A blind, a rival's raise and a raise on the flop don't count. The cash hands sum to 100 - 40
    // - 20 = 40, or 20 for each of two tables.
    EXPECT_THAT(std::tie(stats.vpip, stats.pfr, stats.totalNet, stats.avgSessionNet), FieldsAre(50, 25, 40, 20));
    // The newest session comes first; table a gives 100 - 40 = 60, and the tournament has no
    // session.
    EXPECT_THAT(stats.sessions, ElementsAre(Field(&SessionStatDto::net, -20), Field(&SessionStatDto::net, 60)));
}

TEST_F(HandHistoryTest, TheAnalysisEndsWhereThePlayerFolded) {
    Play({.board = {"Ad", "Ac", "7h", "2s", "3s"},
          .actions = {{1, "raise", 60, "preflop"},
                      {2, "fold", 0, "preflop"},
                      {0, "call", 60, "preflop"},
                      {0, "fold", 0, "flop"}}});
    const HandAnalysisDto analysis = Open(ana, "1").analysis.value();
    // Aces win 73 % against two random hands; 200 deals come within ten points of that.
    EXPECT_THAT(analysis.streets,
                ElementsAre(FieldsAre("preflop", 2, FloatNear(73, 10)), FieldsAre("flop", 1, FloatNear(100, 1))));
    // Only the call gets a note: 60 to win the 60 already bet needs 60 / 120, or 50 %.
    EXPECT_THAT(analysis.notes, ElementsAre(Field(&DecisionNoteDto::needed, 50)));
}

}  // namespace
}  // namespace Devaze::DevServer
