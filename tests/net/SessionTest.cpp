/*
 * Checks how the client gains, keeps and loses its identity and the session that rests on it. The
 * identity is a device id in the stored preferences: ConnectAsync signs in with it if there is
 * one, StartGuestAsync creates one, and a refusal by the game server erases it. Restart puts a new
 * client on the same preferences and server, as a new start of the app would. Failures and delays
 * are set per call name, often for one use, so the order in which calls reach the server decides
 * which of them is hit.
 */
#include "net/ClientFixture.h"
#include "platform/host/Device.h"

namespace Devaze::Net {
namespace {

using testing::MatchesRegex;

constexpr const char* kEmail = "ana@example.com";
constexpr const char* kPassword = "segredo123";

class SessionTest : public ClientFixture {
protected:
    std::string StoredDevice() const { return prefs.GetString("device_id"); }
    /// Leaves the session that long to live.
    void Age(double secondsLeft) { time.Advance(server.Settings.SessionSeconds - secondsLeft); }
    // Renewals are counted too, since they use the same call as a first sign-in.
    size_t SignIns() const { return controls.CallsTo("auth").size(); }
};

TEST_F(SessionTest, AGuestIsTheSameGuestAfterARestart) {
    // Without a stored identity the client reports that nobody is signed in, and sends no request
    // to find out.
    EXPECT_FALSE(Await(ConnectAsync(*client)));
    EXPECT_THAT(wire.Requests, IsEmpty());
    EXPECT_EQ(Await(client->StartGuestAsync()), std::nullopt);
    EXPECT_THAT(statuses, ElementsAre("Conectando...", "Conectado"));
    EXPECT_THAT(StoredDevice(), MatchesRegex("[0-9a-f]{8}-([0-9a-f]{4}-){3}[0-9a-f]{12}"));
    // The name derives from the device id, so the same device gets the same name again.
    EXPECT_EQ(client->Username(), "Jogador" + PokerClient::StableSuffix(StoredDevice()));
    EXPECT_TRUE(client->CreatedAccount && client->IsConnected());
    EXPECT_FALSE(PokerClient::HasSavedAccount()) << "the app's own store is not this client's";

    const std::string guest = client->UserId();
    Restart();
    EXPECT_TRUE(Await(ConnectAsync(*client)));
    EXPECT_EQ(client->UserId(), guest);
    EXPECT_FALSE(client->CreatedAccount);
    EXPECT_EQ(Await(client->GetChipsAsync()), server.Settings.StartingChips);
}

TEST_F(SessionTest, GuestNamesAreStableAndClashesAreTriedSevenTimes) {
    EXPECT_EQ(PokerClient::StableSuffix(""), "8261");
    EXPECT_EQ(PokerClient::StableSuffix("abc"), "2331");

    // A 409 is a clash and leads to another name, up to seven tries: six clashes still get in,
    // seven do not. A 400 stops at the first try. The 500 is retried because its message tells of
    // a clash.
    const struct {
        int status;
        const char* message;
        int times;
        size_t tries;
        bool enters;
    } cases[] = {
        {409, "", 7, 7, false}, {400, "no", 1, 1, false}, {409, "", 6, 7, true}, {500, "ALREADY IN USE", 1, 2, true}};
    Await(ConnectAsync(*client));
    for (const auto& expected : cases) {
        controls.Calls.clear();
        controls.Fail("auth", expected.status, expected.message, expected.times);
        EXPECT_EQ(!Await(client->StartGuestAsync()), expected.enters);
        EXPECT_EQ(SignIns(), expected.tries);
        EXPECT_EQ(PokerClient::HasSavedAccount(prefs), expected.enters);
    }
}

TEST_F(SessionTest, AnUnknownIdentityIsForgottenAndOnlyALinkedOneIsMissed) {
    for (const bool linked : {false, true}) {
        // Well formed, but no account on the server has it.
        prefs.SetString("device_id", "0a0a0a0a-0000-4000-8000-000000000000");
        prefs.SetString(PokerClient::LinkedKey, linked ? "1" : "0");
        Restart();
        EXPECT_FALSE(Await(ConnectAsync(*client)));
        // The identity is erased either way, but only the owner of a linked account is told that a
        // session ended.
        EXPECT_EQ(client->SessionWasEnded, linked);
        EXPECT_EQ(StoredDevice(), "");
    }

    Device device;
    // With this argument ConnectAsync creates a guest by itself, and its success also clears the
    // flag left by the linked case above.
    device.Facts.arguments = {"-AutoGuest"};
    EXPECT_TRUE(Await(ConnectAsync(*client)));
    EXPECT_FALSE(client->SessionWasEnded);
}

TEST_F(SessionTest, AStrangersWebServerCannotEraseTheIdentity) {
    EnterAsGuest();
    const std::string identity = StoredDevice();
    // The status is the same 404 that means an unknown identity, but the body is a web page and
    // not the game server's answer. It must count as a failed connection and leave the identity
    // alone.
    wire.AnswerAll("127.0.0.1", 8080, {404, "<h1>Not Found</h1>"});
    Restart();
    EXPECT_NE(FailureOf(client->ConnectAsync("http", "127.0.0.1", 8080, "key", "Jogador")), "no failure");
    EXPECT_EQ(StoredDevice(), identity);
}

TEST_F(SessionTest, ACallWithoutASessionSendsNothingAndEndsNothing) {
    EXPECT_NE(FailureOf(client->GetProfileAsync()), "no failure");
    Await(ConnectAsync(*client));
    EXPECT_NE(FailureOf(client->GetAccountInfoAsync()), "no failure");
    EXPECT_NE(FailureOf(client->JoinTableAsync("micro")), "no failure");
    EXPECT_NE(FailureOf(client->WatchMatchAsync("m")), "no failure");
    // Each refusal came from the client itself, and none of them may be taken for the end of a
    // session.
    EXPECT_THAT(wire.Requests, IsEmpty());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SessionTest, TheSessionIsRenewedInItsLastTwoMinutes) {
    EnterAsGuest();
    Age(180);
    Await(client->GetChipsAsync());
    // Three minutes are left, so the one sign-in is still the guest's own.
    EXPECT_EQ(SignIns(), 1u);

    time.Advance(90);
    // Now 90 seconds are left and the next call renews first. A busy server fails that call but
    // not the session, so the following call tries the renewal again. The last one finds a fresh
    // session, which makes three sign-ins in all.
    controls.Fail("auth", 500, "ocupado", 1);
    EXPECT_EQ(FailureOf(client->GetChipsAsync()), "ocupado");
    Await(client->GetChipsAsync());
    Await(client->GetChipsAsync());
    EXPECT_EQ(SignIns(), 3u);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(SessionTest, ARefusedRenewalEndsTheSession) {
    EnterAsGuest();
    Age(60);
    controls.Fail("auth", 404, "", 1);
    EXPECT_EQ(FailureOf(client->GetChipsAsync()), "A sessão desta conta terminou.");

    EnterAsGuest();
    Age(60);
    // A 401 on renewal also ends the session, but with a message that the password was changed.
    controls.Fail("auth", 401, "", 1);
    EXPECT_EQ(Await(client->LinkEmailAsync(kEmail, kPassword)),
              "A sessão desta conta terminou (a senha foi trocada). Entre de novo.");
    EXPECT_THAT(events, ElementsAre("session ended", "session ended"));
    EXPECT_EQ(StoredDevice(), "");
}

TEST_F(SessionTest, SeveralRefusedCallsEndTheSessionOnce) {
    EnterAsGuest();
    const std::string me = client->UserId();
    const auto& table = SitAtTable();
    controls.Fail("account", 401, "expirou");
    // Holds back just the first of the three calls, so its refusal comes after the others have
    // already ended the session.
    controls.Delay("account", 2, 1);
    const auto calls = {client->GetChipsAsync(), client->GetChipsAsync(), client->GetChipsAsync()};
    for (const auto& call : calls) EXPECT_EQ(FailureOf(call), "expirou");

    EXPECT_THAT(events, ElementsAre("session ended"));
    EXPECT_TRUE(client->SessionWasEnded);
    EXPECT_FALSE(client->IsConnected() || client->HasActiveMatch() || table.HasPlayer(me));
    EXPECT_EQ(StoredDevice(), "");
}

TEST_F(SessionTest, ALateAnswerDoesNotTouchTheNextAccount) {
    // The three rows are a refused call, a refused renewal and a renewal that succeeds too late,
    // for which the refusal is 0.
    const struct {
        const char* call;
        int refusal;
        const char* email;
    } cases[] = {{"account", 401, "a@example.com"}, {"auth", 404, "b@example.com"}, {"auth", 0, "c@example.com"}};
    for (const auto& late : cases) {
        SCOPED_TRACE(late.email);
        EnterAsGuest();
        if (late.call == std::string("auth")) Age(60);
        if (late.refusal) controls.Fail(late.call, late.refusal, "recusado", 1);
        controls.Delay(late.call, 5, 1);
        const auto call = client->GetChipsAsync();
        // Sends the call now, so that it uses up the one-time failure and delay before the
        // registration makes its own calls.
        Frame();

        EXPECT_EQ(Await(client->RegisterEmailAsync(late.email, kPassword)), std::nullopt);
        const std::string identity = StoredDevice();
        // Fails even when the renewal succeeded, because the account it was for is no longer the
        // current one.
        EXPECT_NE(FailureOf(call), "no failure");
        EXPECT_EQ(Await(client->GetAccountInfoAsync()).Email, late.email);
        EXPECT_EQ(StoredDevice(), identity);
        EXPECT_THAT(events, IsEmpty());
    }
}

TEST_F(SessionTest, AnAbandonedClientDoesNotEraseItsSuccessorsIdentity) {
    EnterAsGuest();
    controls.Fail("account", 401, "recusado");
    controls.Fail("auth", 404, "", 1);
    controls.Delay("account", 5);
    controls.Delay("auth", 5, 1);
    const auto call = client->GetChipsAsync();
    Restart();
    const auto connect = ConnectAsync(*client);
    // The abandoned client must use up the one-time 404, or the successor's own sign-in would
    // receive it.
    Frame();

    Restart();
    EnterAsGuest();
    const std::string identity = StoredDevice();
    EXPECT_EQ(FailureOf(call), "recusado");
    EXPECT_FALSE(Await(connect));
    EXPECT_EQ(StoredDevice(), identity);
}

TEST_F(SessionTest, ALogoutGoesOnWhenTheUnlinkIsRefusedButADeletionDoesNot) {
    EnterAsGuest();
    controls.Fail("delete");
    controls.Fail("unlink");
    EXPECT_NE(Await(client->DeleteAccountAsync()), std::nullopt);
    EXPECT_TRUE(client->IsConnected() && PokerClient::HasSavedAccount(prefs));
    // The refused unlink does not stop the logout, while the refused deletion above left the
    // account and the connection in place.
    EXPECT_EQ(Await(client->LogoutAsync()), std::nullopt);
    EXPECT_FALSE(client->IsConnected() || PokerClient::HasSavedAccount(prefs));
}

TEST_F(SessionTest, DeletingTheAccountIsNotMistakenForASessionEnd) {
    EnterAsGuest();
    controls.Delay("delete", 2);
    const auto deletion = client->DeleteAccountAsync();
    RunFor(1);
    // This call fails in the middle of the deletion, and that must not raise a session end or set
    // its flag.
    EXPECT_NE(FailureOf(client->GetChipsAsync()), "no failure");
    EXPECT_EQ(Await(deletion), std::nullopt);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(client->SessionWasEnded || PokerClient::HasSavedAccount(prefs));
}

}  // namespace
}  // namespace Devaze::Net
