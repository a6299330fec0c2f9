/*
 * Runs the app's PokerClient and a Server with its Listener in one process, joined by sockets on
 * 127.0.0.1. LoopbackTest starts the server side, and Launch or NewGuest then connects a client
 * whose sign-in lives in a PrefStore, so a second client on the same store acts as the same device
 * started again. The tests act through the client and wait with Await, EndOf or Until, while they
 * reach into the server directly to read accounts, script a match, hold a request or drop a
 * socket.
 */
#include <gmock/gmock.h>

#include "devserver/Listener.h"
#include "devserver/account/PasswordReset.h"
#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/link/SystemWire.h"
#include "support/TempFolder.h"
#include "support/Waiting.h"

namespace Devaze::DevServer {
namespace {

constexpr const char* kEmail = "ana@example.com";
constexpr const char* kPassword = "senha-boa";

/// The app's own client against the stand-in server, over real sockets.
struct LoopbackTest : testing::Test, Testing::RealWaiter {
    using Client = std::shared_ptr<PokerClient>;

    // Port 0 lets the system pick a free port, which Launch reads back from the listener.
    LoopbackTest() { StartServer(0); }
    ~LoopbackTest() override { Tasks::EndAll(); }

    // Also restarts a running server on the same state file. The listener goes first because it
    // was built with the old server's GamePort, and emplace destroys the old Server before the new
    // one is built.
    void StartServer(int port) {
        listener.reset();
        server.emplace(Options::ForTests(folder / "state.json"));
        listener.emplace("127.0.0.1", port, server->GamePort);
    }

    // Pass true for expectSignedIn when an earlier client has left an account in the device's
    // store, and false for a store without one.
    Client Launch(PrefStore& device, bool expectSignedIn) {
        auto client = std::make_shared<PokerClient>(device);
        const auto entered =
            client->ConnectAsync("http", "127.0.0.1", listener->Port(), BuildSettings::kServerKey, "Ana");
        EXPECT_EQ(Await(entered), expectSignedIn);
        return client;
    }

    Client NewGuest(PrefStore& device) {
        Client client = Launch(device, false);
        EXPECT_EQ(Await(client->StartGuestAsync()), std::nullopt);
        return client;
    }

    // Declared first, so it is destroyed last: the server and the phone are given paths inside it.
    Testing::TempFolder folder;
    std::optional<Server> server;
    std::optional<Listener> listener;
    std::unique_ptr<Wire> wire = MakeSystemWire();
    PrefStore phone{folder / "phone.prefs"};
    PrefStore tablet;
};

TEST_F(LoopbackTest, AGuestIsTheSameAfterBothSidesRestart) {
    const std::string guest = NewGuest(phone)->UserId();
    // One chip less than a new account has, so the last check can tell the restored account from a
    // fresh one.
    server->Accounts.Get(guest).Debit(1);

    wire = MakeSystemWire();
    // The port is read before StartServer resets the listener, so the new server listens where the
    // old one did.
    StartServer(listener->Port());
    // A second store on the same file shows that the sign-in was written out and not just held by
    // the phone object.
    PrefStore phoneAgain(folder / "phone.prefs");
    const Client client = Launch(phoneAgain, true);
    EXPECT_EQ(client->UserId(), guest);
    EXPECT_EQ(Await(client->GetChipsAsync()), server->Settings.StartingChips - 1);
}

TEST_F(LoopbackTest, ASecondDeviceSignsInByEmail) {
    const Client first = NewGuest(phone);
    EXPECT_EQ(Await(first->LinkEmailAsync(kEmail, kPassword)), std::nullopt);

    const Client second = Launch(tablet, false);
    EXPECT_EQ(Await(second->LoginEmailAsync(kEmail, "senha-errada")), "E-mail ou senha incorretos.");
    EXPECT_EQ(Await(second->LoginEmailAsync(kEmail, kPassword)), std::nullopt);
    EXPECT_EQ(second->UserId(), first->UserId());
    EXPECT_EQ(Launch(tablet, true)->UserId(), first->UserId());
    EXPECT_EQ(Await(first->GetAccountInfoAsync()).Email, kEmail);
}

TEST_F(LoopbackTest, APasswordResetEndsTheFirstDevicesSessionOnce) {
    const Client first = NewGuest(phone);
    Await(first->LinkEmailAsync(kEmail, kPassword));
    int endings = 0;
    first->SessionEnded.Add([&] { ++endings; });

    const Client second = NewGuest(tablet);
    EXPECT_EQ(Await(second->RequestPasswordResetAsync(kEmail)), std::nullopt);
    const std::string code = server->Get<PasswordReset>().CodeFor(kEmail);
    EXPECT_EQ(Await(second->ConfirmPasswordResetAsync(kEmail, code, "senha-nova")), std::nullopt);

    // Three calls are under way when the session turns out to be over. Each could report it, yet
    // SessionEnded may be raised just once, and the later call may not raise it again.
    const auto calls = WhenAll<int>({first->GetChipsAsync(), first->GetChipsAsync(), first->GetChipsAsync()});
    EXPECT_THAT(EndOf(calls), testing::StartsWith("401"));
    EXPECT_NE(EndOf(first->GetChipsAsync()), "ok");
    EXPECT_EQ(endings, 1);
    EXPECT_FALSE(PokerClient::HasSavedAccount(phone));
    EXPECT_EQ(Await(second->LoginEmailAsync(kEmail, "senha-nova")), std::nullopt);
}

TEST_F(LoopbackTest, ADroppedSocketComesBackToTheSameMatch) {
    const Client client = NewGuest(phone);
    ScriptedMatch& match = server->Controls.Script("quick_join");
    Await(client->JoinTableAsync("baixa"));
    std::vector<std::string> events;
    int pot = 0;
    client->ConnectionLost.Add([&] { events.emplace_back("lost"); });
    client->Resynced.Add([&] { events.emplace_back("resynced"); });
    client->StateReceived.Add([&](const TableViewDto& table) { pot = table.pot; });

    server->Controls.DropSocket(client->UserId());
    // Set after the first join, so a client that came back asking for a new seat would be turned
    // away.
    match.RefuseSeats = "mesa cheia";
    match.Show(R"({"pot":120})");
    // Pump has to run in each turn of the wait for the client's events to come through; the pot
    // reaches 120 only with the state shown above.
    Until([&] {
        client->Pump();
        return pot == 120;
    });
    EXPECT_THAT(events, testing::ElementsAre("lost", "resynced"));

    client->SendRebuyAsync();
    Until([&] { return !server->Controls.Messages.empty(); });
    EXPECT_EQ(server->Controls.Messages[0].MatchId, match.Id);
    EXPECT_EQ(server->Controls.Messages[0].Op, Op::Rebuy);
}

TEST_F(LoopbackTest, AClientDroppedMidRequestGoesAwayCleanly) {
    Client client = NewGuest(phone);
    const std::string guest = client->UserId();
    server->Controls.Hold("account");
    const auto chips = client->GetChipsAsync();
    // Waits until the server has the call, so that the client is let go while its answer is still
    // held back.
    Until([&] { return !server->Controls.CallsTo("account").empty(); });

    client.reset();
    server->Controls.Restore("account");
    // The task outlives the test's hold on the client and still ends with the answer.
    EXPECT_EQ(EndOf(chips), "ok");
    Until([&] { return !server->Sockets.IsOnline(guest); });
}

}  // namespace
}  // namespace Devaze::DevServer
