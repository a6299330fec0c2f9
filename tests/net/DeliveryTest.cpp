/*
 * Pushes messages from the test server to a signed-in client and compares what its handlers hear
 * with an expected list. Game states wait until the client is pumped, and then only the newest of
 * each game is heard; chat, reactions, errors and notices are heard as soon as the scheduler runs.
 * Since Frame runs the scheduler before it pumps, chat comes ahead of states within a frame. Other
 * tests drop the client or leave a match with work pending, and use a weak pointer to see that the
 * client is really freed.
 */
#include "net/ClientFixture.h"
#include "net/records/Op.h"
#include "platform/link/GameClient.h"

namespace Devaze::Net {
namespace {

using testing::Contains;
using testing::ElementsAreArray;
using testing::Not;

class DeliveryTest : public GuestFixture {
protected:
    void HearStates() {
        client->StateReceived.Add([this](const TableViewDto& view) { events.push_back("poker " + view.tableId); });
        client->BlackjackStateReceived.Add([this](const BjTableDto& view) { events.push_back("bj " + view.tableId); });
        client->TrucoStateReceived.Add([this](const TrucoViewDto& view) { events.push_back("truco " + view.tableId); });
        client->CoringaStateReceived.Add([this](const auto& view) { events.push_back("coringa " + view.tableId); });
    }

    // The table id serves as a label: "new" goes out as {"tableId":"new"}. It is not escaped, so
    // it must hold no quotes or backslashes.
    void PushState(int64_t op, const std::string& table) { controls.Push(me, op, R"({"tableId":")" + table + "\"}"); }
};

TEST_F(DeliveryTest, AFrameDeliversTheNewestStateOfEachGameOnce) {
    HearStates();
    for (const char* table : {"old", "new"}) {
        // The games are pushed in the reverse of the order expected below, so the result can't be
        // mere arrival order. Eight states go in, four events come out.
        for (const int64_t op : {Op::CoringaState, Op::TrucoState, Op::BjState, Op::State}) PushState(op, table);
    }
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("poker new", "bj new", "truco new", "coringa new"));
}

TEST_F(DeliveryTest, StatesThatAreUnheardUnreadableOrForgottenAreDropped) {
    PushState(Op::State, "unheard");
    RunFor(1);
    HearStates();
    RunFor(1);

    controls.Push(me, Op::State, R"({"pot":"much"})");
    PushState(99, "unknown");
    PushState(Op::TrucoState, "forgotten");
    PushState(Op::BjState, "good");
    // Only the scheduler runs here, so the states reach the client but are not handed out. A whole
    // Frame would also pump, and the truco state would be heard before it could be forgotten.
    Scheduler::RunDue();
    client->ForgetTrucoMatch();
    RunFor(1);
    EXPECT_THAT(events, ElementsAre("bj good"));
}

TEST_F(DeliveryTest, OtherMessagesAndNoticesNeedNoPump) {
    client->ErrorReceived.Add([this](const std::string& message) { events.push_back(message); });
    client->ReactionReceived.Add([this](const ReactionDto& reaction) { events.push_back(reaction.id); });
    client->ChatReceived.Add([this](const ChatMsgDto& chat) { events.push_back(chat.text); });
    client->ChatErrorReceived.Add([this](const ChatErrorDto& refusal) { events.push_back(refusal.reason); });
    client->Notified.Add([this](int code, const std::string& subject, const NoticeDto& notice) {
        events.push_back(std::to_string(code) + subject + ":" + std::to_string(notice.chips));
    });

    for (const int64_t op : {Op::Error, Op::ReactionBcast, Op::ChatBcast, Op::ChatError}) {
        // Broken JSON and null are dropped. The third text has the fields of all four records, so
        // twelve messages yield four events.
        for (const char* json : {"{", "null", R"({"message":"não","id":"gg","text":"oi","reason":"rate"})"}) {
            controls.Push(me, op, json);
        }
    }
    controls.PushNotice(me, 100, R"({"chips":500})", "compra");
    controls.PushNotice(me, 101, "");
    // The season spoils the whole notice: it is still heard, but with chips 0 instead of 5.
    controls.PushNotice(me, 102, R"({"chips":5,"season":7})");
    Scheduler::RunDue();
    EXPECT_THAT(events, ElementsAre("não", "gg", "oi", "rate", "100compra:500", "101:0", "102:0"));
}

TEST_F(DeliveryTest, AHandlerMayDropTheClient) {
    // This gives up the fixture's pointer while Pump is still running, so Pump can't rely on that
    // pointer to keep the client alive.
    client->StateReceived.Add([this](const TableViewDto&) { client.reset(); });
    PushState(Op::State, "a");
    PushState(Op::BjState, "b");
    RunFor(1);
    EXPECT_FALSE(client);
}

TEST_F(DeliveryTest, ADroppedClientFinishesItsRequestsAndIsThenFreed) {
    const auto& table = controls.Script("quick_join");
    controls.Replace("get_rewards", R"({"chips":7})");
    const std::weak_ptr<PokerClient> dropped = client;
    const auto rewards = client->GetRewardsAsync();
    const auto join = client->JoinTableAsync("micro");
    const auto link = client->LinkEmailAsync("ana@example.com", "segredo123");
    client.reset();

    EXPECT_EQ(Await(rewards).chips, 7);
    Await(join);
    EXPECT_EQ(Await(link), std::nullopt);
    RunFor(1);
    EXPECT_TRUE(dropped.expired());
    EXPECT_FALSE(table.IsConnected(me));
}

TEST_F(DeliveryTest, EndingEveryTaskFreesAClientInMidJoin) {
    controls.Script("bj_join");
    controls.Hold("join");
    const std::weak_ptr<PokerClient> dropped = client;
    client->JoinBlackjackAsync("bj");
    RunFor(1);
    client->LeaveBlackjackAsync();
    client->JoinBlackjackAsync("bj");
    client.reset();

    // One join is held at the server and another was started after the leave. Ending the tasks
    // must release the client references they hold; the held answer comes too late to do it.
    Tasks::EndAll();
    controls.Restore("join");
    RunFor(1);
    EXPECT_TRUE(dropped.expired());
}

TEST_F(DeliveryTest, ABacklogReachesTheHandlersAShareAFrameInOrderWithTheNewestStateOfEachShare) {
    constexpr int kBacklog = 20'000;
    constexpr int kShare = GameSocket::kMessagesPerFrame;
    HearStates();
    client->ChatReceived.Add([this](const ChatMsgDto& chat) { events.push_back(chat.text); });
    std::vector<std::string> expected;
    for (int number = 0; number < kBacklog; ++number) {
        const std::string text = std::to_string(number);
        if (number % 10 == 9) {
            PushState(Op::State, text);
        } else {
            controls.Push(me, Op::ChatBcast, Json::Write(ChatMsgDto{.text = text}));
            expected.push_back(text);
        }
        // Each frame hears its share of chat lines, then the newest table state of that share.
        const bool shareEnds = (number + 1) % kShare == 0 || number + 1 == kBacklog;
        // Every tenth message is a state: at 25 this gives 25 - 26 % 10 = 19, at 29 it gives 29. A
        // state from before the share's first number belongs to an earlier share and is not
        // expected again.
        const int newestState = number - (number + 1) % 10;
        const bool shareHadState = newestState >= number / kShare * kShare;
        if (shareEnds && shareHadState) expected.push_back("poker " + std::to_string(newestState));
    }

    Frame();
    // A share of 100, for example, would give 90 chat lines and one state, so 91 events.
    EXPECT_EQ(events.size(), kShare - kShare / 10 + 1);
    const int frames = (kBacklog + kShare - 1) / kShare;
    RunFor(frames * kFrame);
    EXPECT_THAT(events, ElementsAreArray(expected));
}

TEST_F(DeliveryTest, StatesOfAMatchLeftInMidBacklogReachNoScreenAfterwards) {
    const DevServer::MatchInfo truco{.Played = DevServer::Game::Truco};
    controls.Script("truco_join", truco).Show(R"({"tableId":"old"})");
    Await(client->JoinTrucoAsync("paulista", 2, 100, false));
    for (int number = 0; number < 4 * GameSocket::kMessagesPerFrame; ++number) PushState(Op::TrucoState, "old");
    // This takes in one share of the four, so the rest is still waiting when the match is left.
    // The handlers are added later, so an old state they hear can only come from that rest.
    Frame();

    client->LeaveTrucoAsync();
    HearStates();  // the next screen listens from the start of its join
    controls.Script("truco_join", truco).Show(R"({"tableId":"new"})");
    Await(client->JoinTrucoAsync("paulista", 2, 100, false));
    RunFor(1);
    EXPECT_THAT(events, Contains("truco new"));
    EXPECT_THAT(events, Not(Contains("truco old")));
}

TEST_F(DeliveryTest, AClientDroppedInMidBacklogIsFreedAndTheNextHearsNoneOfIt) {
    int heard = 0;
    client->ChatReceived.Add([&](const ChatMsgDto&) {
        // The limit falls ten messages into the second share, so the client goes away with
        // messages of that share still to be handed out.
        if (++heard == GameSocket::kMessagesPerFrame + 10) client.reset();
    });
    for (int number = 0; number < 4 * GameSocket::kMessagesPerFrame; ++number) {
        controls.Push(me, Op::ChatBcast, R"({"text":"oi"})");
    }
    const std::weak_ptr<PokerClient> dropped = client;
    RunFor(1);
    EXPECT_EQ(heard, GameSocket::kMessagesPerFrame + 10);
    EXPECT_TRUE(dropped.expired());

    Restart();
    EnterAsGuest();
    client->ChatReceived.Add([&](const ChatMsgDto&) { ++heard; });
    RunFor(1);
    EXPECT_EQ(heard, GameSocket::kMessagesPerFrame + 10);
}

}  // namespace
}  // namespace Devaze::Net
