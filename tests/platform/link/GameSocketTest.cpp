#include <gmock/gmock.h>

#include "support/ServerRig.h"

namespace Devaze::Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A server whose every word the test dictates.
struct Puppet final : Service {
    void Serve(const Request&, Respond) override {}
    void Accept(const std::string&, std::unique_ptr<Peer> accepted) override {
        peer = std::move(accepted);
        peer->Handlers->received = [this](const std::string& text) { heard.push_back(text); };
    }

    std::unique_ptr<Peer> peer;
    std::vector<std::string> heard;
};

struct GameSocketTest : testing::Test, Testing::ServerRig {
    GameSocketTest() { Watch(); }

    void Watch() {
        socket->Closed.Add([this](const std::string&) { events.emplace_back("closed"); });
        socket->ErrorReceived.Add([this](const std::string&) { events.emplace_back("error"); });
        socket->MatchMessageReceived.Add([this](const MatchMessage& message) {
            events.push_back(message.MatchId + " " + std::to_string(message.OpCode) + " " + message.Data);
        });
        socket->NotificationReceived.Add([this](const ServerNotification& notice) {
            events.push_back(std::to_string(notice.Code) + " " + notice.Subject + " " + notice.Content);
        });
    }

    Task<> Open() { return socket->ConnectAsync(session, true, 30, "en"); }

    SessionPtr session = SignIn("Ana");
    std::shared_ptr<GameSocket> socket = Client->CreateSocket();
    std::vector<std::string> events;
};

TEST_F(GameSocketTest, HoldsWhatIsAskedWhileConnectingAndSpeaksTheDocumentedProtocol) {
    const auto puppet = std::make_shared<Puppet>();
    Network.Listen("127.0.0.1", DevServer::kGamePort, puppet);
    session->Token = "t1";
    const auto connected = Open();
    const auto joined = socket->JoinMatchAsync("m", {{"code", "AB"}});
    const auto sent = socket->SendMatchMessageAsync("m", 1, R"({"a":1})");
    const auto left = socket->LeaveMatchAsync("m");
    Pass(25);
    EXPECT_TRUE(socket->IsConnecting());
    EXPECT_THAT(puppet->heard,
                ElementsAre(R"({"type":"hello","id":1,"body":{"token":"t1","online":true,"language":"en"}})"));
    EXPECT_FALSE(joined.IsDone() || sent.IsDone());

    puppet->heard.clear();
    puppet->peer->Send(R"({"type":"ok","id":1})");
    Await(connected);
    Await(sent);
    Pass(0.1);
    EXPECT_THAT(puppet->heard, ElementsAre(R"({"type":"join","id":2,"body":{"matchId":"m","metadata":{"code":"AB"}}})",
                                           R"({"type":"match","body":{"matchId":"m","op":1,"data":"{\"a\":1}"}})",
                                           R"({"type":"leave","id":4,"body":{"matchId":"m"}})"));

    for (const char* text : {R"({"type":"error","id":4,"body":{"status":404,"message":"match not found"}})",
                             R"({"type":"match","body":{"matchId":"m","op":9007199254740993,"data":"{"}})",
                             R"({"type":"notice","body":{"code":100,"subject":"s","content":"{}"}})",
                             R"({"type":"news"})", R"({"type":"ok","id":77})", R"({"type":"match","body":{"op":"x"}})",
                             "{\"type\":\"\xFF\"}", R"({"type":"ok","id":2,"body":{"matchId":"m.1"}})"}) {
        puppet->peer->Send(text);
    }
    EXPECT_EQ(Await(joined), "m.1");
    EXPECT_EQ(EndOf(left), "404 match not found");
    EXPECT_THAT(events, ElementsAre("m 9007199254740993 {", "100 s {}", "error", "error"));
}

TEST_F(GameSocketTest, UnknownKeysAreIgnoredWhateverNumberTheyHold) {
    const auto puppet = std::make_shared<Puppet>();
    Network.Listen("127.0.0.1", DevServer::kGamePort, puppet);
    const auto connected = Open();
    Pass(0.1);
    puppet->peer->Send(R"({"type":"ok","id":1,"body":{"extra":1e400}})");
    Await(connected);
    const auto answered = socket->RpcAsync("ping");
    Pass(0.1);

    for (const char* text :
         {R"({"type":"match","body":{"matchId":"m","op":1,"data":"d","extra":1e400}})",
          R"({"type":"notice","extra":-1e400,"body":{"code":7,"subject":"s","content":"c","n":1e-400}})",
          R"({"type":"ok","id":2,"body":{"payload":123456789012345678901234567890}})"}) {
        puppet->peer->Send(text);
    }
    EXPECT_EQ(Await(answered), R"({"payload":123456789012345678901234567890})");
    EXPECT_THAT(events, ElementsAre("m 1 d", "7 s c"));
}

TEST_F(GameSocketTest, AFailedConnectFailsWhatItHeldAndRaisesNoClosed) {
    const auto attempt = [&] {
        socket = Client->CreateSocket();
        Watch();
        const auto connected = Open();
        const auto joined = socket->JoinMatchAsync("m");
        EXPECT_EQ(EndOf(joined), EndOf(connected));
        EXPECT_FALSE(socket->IsConnected() || socket->IsConnecting());
        return EndOf(connected);
    };
    Network.SetCondition(MemoryWire::Condition::Unreachable);
    EXPECT_THAT(attempt(), StartsWith("TransportError"));
    Network.SetCondition(MemoryWire::Condition::Stalled);
    EXPECT_THAT(attempt(), StartsWith("TimeoutError"));
    Network.SetCondition(MemoryWire::Condition::Healthy);
    Host.Controls.RevokeSession(session->UserId);
    EXPECT_THAT(attempt(), StartsWith("401"));
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Host.Controls.CallsTo("join"), IsEmpty());
}

TEST_F(GameSocketTest, ARequestTimesOutOrFailsWithItsSocket) {
    Await(Open());
    Host.Controls.Hold("ping");
    EXPECT_THAT(EndOf(socket->RpcAsync("ping")), StartsWith("TimeoutError"));
    EXPECT_TRUE(socket->IsConnected());

    const auto pending = socket->RpcAsync("ping");
    Pass(1);
    Host.Controls.DropSocket(session->UserId);
    EXPECT_THAT(EndOf(pending), StartsWith("TransportError"));
    EXPECT_THAT(EndOf(socket->SendMatchMessageAsync("m", 1, "{}")), StartsWith("TransportError"));
    Await(socket->CloseAsync());
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(GameSocketTest, TheHeartbeatFindsADeadConnectionButForgivesAStalledFrameLoop) {
    Await(Open());
    for (int stall = 0; stall < 4; ++stall) {
        Time.Advance(45);
        Scheduler::RunDue();
    }
    Pass(60);
    EXPECT_TRUE(socket->IsConnected());

    Network.SetCondition(MemoryWire::Condition::Stalled);
    Pass(20.1);
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(GameSocketTest, AMessageThatWouldBreakTheConnectionFailsAlone) {
    Await(Open());
    for (const std::string& data : {std::string(kMaxMessageBytes, 'x'), std::string("\xC3")}) {
        EXPECT_THAT(EndOf(socket->SendMatchMessageAsync("m", 1, data)), StartsWith("TransportError"));
    }
    EXPECT_EQ(EndOf(socket->RpcAsync("ping")), "ok");
}

TEST_F(GameSocketTest, ClosingSendsWhatCameBeforeAndTellsLater) {
    Await(Open());
    const auto sent = socket->SendMatchMessageAsync("m", 1, "{}");
    const auto closed = socket->CloseAsync();
    EXPECT_FALSE(socket->IsConnected() || sent.IsDone());
    EXPECT_THAT(events, IsEmpty());

    Await(closed);
    EXPECT_EQ(EndOf(sent), "ok");
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(Host.Controls.Messages.size(), 1);
    EXPECT_FALSE(Host.Sockets.IsOnline(session->UserId));
}

TEST_F(GameSocketTest, ASocketMayBeDroppedMidRequestEvenByItsOwnHandler) {
    const auto connecting = Open();
    socket = Client->CreateSocket();
    EXPECT_FALSE(connecting.IsDone());
    EXPECT_THAT(EndOf(connecting), StartsWith("TransportError"));

    Watch();
    Await(Open());
    Host.Controls.Hold("ping");
    const auto pending = socket->RpcAsync("ping");
    socket->NotificationReceived.Add([this](const auto&) { socket.reset(); });
    Host.Controls.PushNotice(session->UserId, 100, "");
    Host.Controls.PushNotice(session->UserId, 101, "");
    EXPECT_THAT(EndOf(pending), StartsWith("TransportError"));
    EXPECT_THAT(events, ElementsAre("100  "));
}

}  // namespace
}  // namespace Devaze::Platform
