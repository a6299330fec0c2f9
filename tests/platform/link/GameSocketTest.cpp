/*
 * Checks the game socket from both ends: against the rig's server for connecting, timeouts and
 * closing, and against a scripted peer where exact texts or their timing matter. Handlers write
 * what the socket raises into one list of events, so order can be compared across kinds. Nothing
 * arrives until the rig's clock and scheduler run, which lets a test build up a backlog and then
 * take it apart frame by frame.
 */
#include <gmock/gmock.h>

#include "platform/link/Protocol.h"
#include "support/ServerRig.h"

namespace Devaze::Platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

/// A server whose every word the test dictates.
struct Puppet final : Service {
    // Plain requests get no answer; the puppet only speaks over its socket.
    void Serve(const Request&, Respond) override {}
    void Accept(const std::string&, std::unique_ptr<Peer> accepted) override {
        // The puppet owns the connection: it speaks through the peer, and destroying the peer ends
        // the connection.
        peer = std::move(accepted);
        peer->Handlers->received = [this](const std::string& text) { heard.push_back(text); };
    }

    std::unique_ptr<Peer> peer;
    std::vector<std::string> heard;
};

struct GameSocketTest : testing::Test, Testing::ServerRig {
    GameSocketTest() { Watch(); }

    // Listens to the current socket only, so it must be called again whenever a test replaces the
    // socket.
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

    // Takes over the game port after the fixture has signed in with the real server. The short
    // pass lets the connection arrive, since the peer is null before that; the answer then names
    // id 1, which is the hello.
    std::shared_ptr<Puppet> OpenOnPuppet() {
        const auto puppet = std::make_shared<Puppet>();
        Network.Listen("127.0.0.1", DevServer::kGamePort, puppet);
        const auto connected = Open();
        Pass(0.1);
        puppet->peer->Send(R"({"type":"ok","id":1})");
        Await(connected);
        return puppet;
    }

    /// Runs one frame, and gives how many events it raised.
    size_t Frame() {
        const size_t before = events.size();
        // Runs the scheduler once, unlike the rig's longer waits, so the count belongs to a single
        // frame.
        Time.Advance(0.02);
        Scheduler::RunDue();
        return events.size() - before;
    }

    // The order matters: the socket's handlers are attached in the constructor body, after these
    // members are ready.
    SessionPtr session = SignIn("Ana");
    std::shared_ptr<GameSocket> socket = Client->CreateSocket();
    std::vector<std::string> events;
};

TEST_F(GameSocketTest, HoldsWhatIsAskedWhileConnectingAndSpeaksTheDocumentedProtocol) {
    const auto puppet = std::make_shared<Puppet>();
    Network.Listen("127.0.0.1", DevServer::kGamePort, puppet);
    // A known token makes the text of the hello predictable.
    session->Token = "t1";
    const auto connected = Open();
    const auto joined = socket->JoinMatchAsync("m", {{"code", "AB"}});
    const auto sent = socket->SendMatchMessageAsync("m", 1, R"({"a":1})");
    const auto left = socket->LeaveMatchAsync("m");
    // After 25 seconds without an answer only the hello has gone out, and the three calls are
    // still held.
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
    // The held calls leave in the order they were made. The match message carries no id but still
    // uses up number 3, so leaving gets 4.
    EXPECT_THAT(puppet->heard, ElementsAre(R"({"type":"join","id":2,"body":{"matchId":"m","metadata":{"code":"AB"}}})",
                                           R"({"type":"match","body":{"matchId":"m","op":1,"data":"{\"a\":1}"}})",
                                           R"({"type":"leave","id":4,"body":{"matchId":"m"}})"));

    // The op is 2^53 + 1, which a double cannot hold, so it has to be read as an integer. The data
    // "{" is passed on although it is not JSON. Of the four odd texts that follow the notice, two
    // raise an error and two pass in silence. None ends the connection, as the answer to the join,
    // sent last, still arrives. The error for id 4 fails that one request.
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

    // 1e400 is too large for a double and 1e-400 too small, so reading unknown values as numbers
    // could reject a good message. The answer's body comes back as its original text, with all
    // thirty digits.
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
    // Each attempt needs its own socket. The join is asked while connecting, so it must end with
    // the same error as the connection that held it.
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
    // The network has to work again here, so that the refusal comes from the server and not from
    // the wire.
    Network.SetCondition(MemoryWire::Condition::Healthy);
    Host.Controls.RevokeSession(session->UserId);
    EXPECT_THAT(attempt(), StartsWith("401"));
    // A socket that never opened has nothing to close, and the held joins never reached the
    // server.
    EXPECT_THAT(events, IsEmpty());
    EXPECT_THAT(Host.Controls.CallsTo("join"), IsEmpty());
}

TEST_F(GameSocketTest, ARequestTimesOutOrFailsWithItsSocket) {
    Await(Open());
    Host.Controls.Hold("ping");
    // A timeout ends the request alone; the connection stays up.
    EXPECT_THAT(EndOf(socket->RpcAsync("ping")), StartsWith("TimeoutError"));
    EXPECT_TRUE(socket->IsConnected());

    const auto pending = socket->RpcAsync("ping");
    Pass(1);
    Host.Controls.DropSocket(session->UserId);
    EXPECT_THAT(EndOf(pending), StartsWith("TransportError"));
    EXPECT_THAT(EndOf(socket->SendMatchMessageAsync("m", 1, "{}")), StartsWith("TransportError"));
    // Closing a socket that is already down still completes, without raising a second "closed".
    Await(socket->CloseAsync());
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(GameSocketTest, TheHeartbeatFindsADeadConnectionButForgivesAStalledFrameLoop) {
    Await(Open());
    // Each round is one frame of 45 seconds, far longer than the 20.1 seconds that end a stalled
    // connection below. Silence during such a gap is the frame loop's doing, so it must not count
    // against the server.
    for (int stall = 0; stall < 4; ++stall) {
        Time.Advance(45);
        Scheduler::RunDue();
    }
    Pass(60);
    EXPECT_TRUE(socket->IsConnected());

    // Now frames run steadily and only the answers are missing, so the socket has to give up.
    Network.SetCondition(MemoryWire::Condition::Stalled);
    Pass(20.1);
    EXPECT_THAT(events, ElementsAre("closed"));
}

TEST_F(GameSocketTest, AMessageThatWouldBreakTheConnectionFailsAlone) {
    Await(Open());
    // The first text is over the limit once it is wrapped, though its data alone just fits. The
    // second is the lead byte of a two-byte UTF-8 character without the byte that should follow.
    // Both are refused before they can harm the connection, which the ping then uses.
    for (const std::string& data : {std::string(kMaxMessageBytes, 'x'), std::string("\xC3")}) {
        EXPECT_THAT(EndOf(socket->SendMatchMessageAsync("m", 1, data)), StartsWith("TransportError"));
    }
    EXPECT_EQ(EndOf(socket->RpcAsync("ping")), "ok");
}

TEST_F(GameSocketTest, ClosingSendsWhatCameBeforeAndTellsLater) {
    Await(Open());
    const auto sent = socket->SendMatchMessageAsync("m", 1, "{}");
    const auto closed = socket->CloseAsync();
    // The socket counts as closed at once, but the handlers are told in a later frame and never
    // from inside the call.
    EXPECT_FALSE(socket->IsConnected() || sent.IsDone());
    EXPECT_THAT(events, IsEmpty());

    Await(closed);
    // The message queued before the close still reached the server.
    EXPECT_EQ(EndOf(sent), "ok");
    EXPECT_THAT(events, ElementsAre("closed"));
    EXPECT_EQ(Host.Controls.Messages.size(), 1);
    EXPECT_FALSE(Host.Sockets.IsOnline(session->UserId));
}

TEST_F(GameSocketTest, ASocketMayBeDroppedMidRequestEvenByItsOwnHandler) {
    const auto connecting = Open();
    // Drops the first socket while it is connecting; its task ends later with an error and not
    // inside this assignment.
    socket = Client->CreateSocket();
    EXPECT_FALSE(connecting.IsDone());
    EXPECT_THAT(EndOf(connecting), StartsWith("TransportError"));

    Watch();
    Await(Open());
    Host.Controls.Hold("ping");
    const auto pending = socket->RpcAsync("ping");
    // Added after the recording handler, so notice 100 is recorded first. The handler then lets go
    // of the socket that is calling it, which must survive until the call returns. Notice 101 is
    // never heard, and neither is a "closed".
    socket->NotificationReceived.Add([this](const auto&) { socket.reset(); });
    Host.Controls.PushNotice(session->UserId, 100, "");
    Host.Controls.PushNotice(session->UserId, 101, "");
    EXPECT_THAT(EndOf(pending), StartsWith("TransportError"));
    EXPECT_THAT(events, ElementsAre("100  "));
}

// Builds the wire text of a numbered match message. The number at the start of the data shows the
// order, and the padding only adds bytes.
std::string MatchText(int number, size_t padding = 0) {
    const std::string data = std::to_string(number) + std::string(padding, ' ');
    return Protocol::Wrap(Protocol::Type::kMatch, Json::Write(Protocol::MatchData{"m", 13, data}));
}

TEST_F(GameSocketTest, ABacklogWaitsForLaterFramesInOrderAndNothingIsLost) {
    struct Backlog {
        int messages;
        size_t padding;    // of each message's data
        bool withNotices;  // every seventh message is a notice
    };
    const auto puppet = OpenOnPuppet();
    // Many small messages strain the limit on messages, a few of some 300 KB the limit on bytes.
    // The last round shows that the same socket works normally after both.
    for (const Backlog backlog : {Backlog{20'000, 0, true}, Backlog{12, 300'000, false}, Backlog{100, 0, true}}) {
        std::vector<std::string> expected;
        std::vector<size_t> sizes;
        for (int number = 0; number < backlog.messages; ++number) {
            const bool notice = backlog.withNotices && number % 7 == 6;
            const std::string text = notice ? R"({"type":"notice","body":{"code":100,"subject":"s","content":"{}"}})"
                                            : MatchText(number, backlog.padding);
            expected.push_back(notice ? "100 s {}"
                                      : "m 13 " + std::to_string(number) + std::string(backlog.padding, ' '));
            sizes.push_back(text.size());
            puppet->peer->Send(text);
        }
        events.clear();

        // Stops when everything has arrived. As each frame must handle at least one message, there
        // can be no more frames than messages, and that bound keeps a stuck socket from looping
        // for ever.
        std::vector<size_t> perFrame;
        while (events.size() < expected.size() && perFrame.size() < expected.size()) perFrame.push_back(Frame());
        const size_t largest = *std::ranges::max_element(sizes);
        // The first frame should take all it may: the whole backlog, the message limit or as many
        // of the largest message as fit in the byte limit, whichever is least.
        const size_t share =
            std::min({expected.size(), size_t{GameSocket::kMessagesPerFrame}, GameSocket::kBytesPerFrame / largest});
        EXPECT_EQ(perFrame.front(), share) << backlog.messages << " messages";
        size_t handled = 0;
        // One event stands for one message, in order, so the counts per frame also say which sizes
        // belong to each frame.
        for (const size_t count : perFrame) {
            EXPECT_GE(count, 1);
            EXPECT_LE(count, GameSocket::kMessagesPerFrame);
            size_t bytes = 0;
            for (size_t index = handled; index < handled + count; ++index) bytes += sizes[index];
            EXPECT_LE(bytes, GameSocket::kBytesPerFrame);
            handled += count;
        }
        EXPECT_EQ(events, expected) << backlog.messages << " messages";
        // A further frame raises nothing, so no message was delivered twice.
        EXPECT_EQ(Frame(), 0);
    }
}

TEST_F(GameSocketTest, AnAnswerAndTheEndOfTheConnectionWaitTheirTurnInTheBacklog) {
    const auto puppet = OpenOnPuppet();
    const auto answered = socket->RpcAsync("ping");
    Pass(0.1);
    // Enough to fill three frames, so the answer cannot be reached in the first one.
    constexpr int kBefore = 3 * GameSocket::kMessagesPerFrame;
    for (int number = 0; number < kBefore; ++number) puppet->peer->Send(MatchText(number));
    puppet->peer->Send(R"({"type":"ok","id":2,"body":{"pong":true}})");
    puppet->peer->Send(MatchText(kBefore));
    // Ends the connection at once, but the socket may only notice after it has handled what came
    // before.
    puppet->peer.reset();

    Frame();
    EXPECT_FALSE(answered.IsDone());
    EXPECT_TRUE(socket->IsConnected());
    EXPECT_EQ(Await(answered), R"({"pong":true})");
    Until([&] { return !events.empty() && events.back() == "closed"; });
    // The messages before the answer, the one after it and "closed" make kBefore + 2; the answer
    // itself raises no event.
    ASSERT_EQ(events.size(), kBefore + 2);
    EXPECT_EQ(events[kBefore], "m 13 " + std::to_string(kBefore));
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(GameSocketTest, ASocketClosedOrDroppedInMidBacklogHearsNoMore) {
    for (const bool drop : {false, true}) {
        socket = Client->CreateSocket();
        Watch();
        const auto puppet = OpenOnPuppet();
        // Twice what one frame handles, so half is still waiting when the socket goes.
        for (int number = 0; number < 2 * GameSocket::kMessagesPerFrame; ++number) {
            puppet->peer->Send(MatchText(number));
        }
        events.clear();
        Frame();
        const std::weak_ptr<GameSocket> weak = socket;
        if (drop) {
            socket.reset();
        } else {
            Await(socket->CloseAsync());
        }
        // Gives the waiting half a chance to be heard, which must not happen.
        Pass(1);
        // A dropped socket must really be gone: its backlog may not keep it alive. After a mere
        // close the fixture still holds it.
        EXPECT_EQ(weak.expired(), drop);
        ASSERT_EQ(events.size(), GameSocket::kMessagesPerFrame + (drop ? 0 : 1)) << "dropped: " << drop;
        if (!drop) EXPECT_EQ(events.back(), "closed");
    }
}

}  // namespace
}  // namespace Devaze::Platform
