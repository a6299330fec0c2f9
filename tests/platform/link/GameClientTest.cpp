/*
 * Checks the HTTP client against a simulated network and server: the exact requests it writes, how
 * it sorts answers into results and errors, and when it refreshes a session. For wording and odd
 * answers a second address replies with a fixed text; for behaviour over time the rig's own server
 * is used, with its controls to break, hold and count calls. No real time passes, since the rig
 * moves the clock.
 */
#include "platform/link/GameClient.h"

#include <gmock/gmock.h>

#include "support/ServerRig.h"

namespace Devaze::Platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The key "later" is unknown to the client and must not spoil the answer.
constexpr const char* kGrant = R"({"token":"t1","refreshToken":"r1","expiresIn":600,"userId":"u1","username":"Ana",)"
                               R"("created":true,"later":1})";

struct GameClientTest : testing::Test, Testing::ServerRig {
    /// A client of a port that gives one answer to everything.
    std::shared_ptr<GameClient> ClientOf(HttpResponse answer) {
        Network.AnswerAll("other", 80, std::move(answer));
        return GameClient::Create("http", "other", 80, "a key");
    }

    // Puts the request on one line in the order method, address, authorization, body, so a single
    // comparison covers it all.
    std::string LastRequest() const {
        const HttpRequest& request = Network.Requests.back();
        return request.method + " " + request.url + " [" + request.authorization + "] " + request.body;
    }
};

TEST_F(GameClientTest, SpeaksTheDocumentedProtocol) {
    const auto session = Await(ClientOf({200, kGrant})->AuthenticateAsync(Login::Device("d-1"), true, "Ana"));
    // Signing in is authorised by the server key, with its space escaped; the calls after it carry
    // the session's token instead.
    EXPECT_EQ(LastRequest(), R"(POST http://other:80/v1/auth [Key a%20key] )"
                             R"({"login":{"kind":"device","id":"d-1"},"create":true,"username":"Ana"})");
    EXPECT_EQ(session->UserId + " " + session->Username, "u1 Ana");
    EXPECT_TRUE(session->Created);

    const auto client = ClientOf({200, R"({"ok":true,"userId":"u1","email":"a@b.co","wallet":{"chips":7}})"});
    Await(client->LinkAsync(session, Login::Email("a@b.co", "p\"w")));
    EXPECT_EQ(LastRequest(),
              R"(POST http://other:80/v1/account/link [Bearer t1] {"kind":"email","id":"a@b.co","password":"p\"w"})");
    // The slash in the name becomes %2F, so a name cannot lead to another path. The body goes out
    // as given, spaces included.
    Await(client->RpcAsync(session, "../get_hand", R"({ "id": 1 })"));
    EXPECT_EQ(LastRequest(), R"(POST http://other:80/v1/rpc/..%2Fget_hand [Bearer t1] { "id": 1 })");
    const AccountDetails account = Await(client->GetAccountAsync(session));
    EXPECT_EQ(account.Email + " " + account.Wallet, R"(a@b.co {"chips":7})");
    Await(client->DeleteAccountAsync(session));
    EXPECT_EQ(LastRequest(), "DELETE http://other:80/v1/account [Bearer t1] ");
}

TEST_F(GameClientTest, OnlyTheProtocolsErrorBodyIsAnApiError) {
    // Gives how a sign-in ends for a given answer, as text.
    const auto signIn = [&](HttpResponse answer) {
        return EndOf(ClientOf(std::move(answer))->AuthenticateAsync(Login::Device("d-1"), false));
    };
    EXPECT_EQ(signIn({404, R"({"protocol":"pindorel/1","error":{"status":404,"message":"gone"}})"}), "404 gone");

    // Each of these lacks something: the protocol mark, the message, a success status, JSON, the
    // required fields, a token fit for a header line, or an acceptable size. The last one is a
    // valid grant after its leading spaces, so its length alone rules it out. None may pass for an
    // API error or leak the foreign "Not Found" text.
    const HttpResponse foreign[] = {
        {404, "<h1>404 Not Found</h1>"},
        {404, R"({"error":{"status":404,"message":"Not Found"}})"},
        {401, R"({"protocol":"pindorel/1","error":{"status":404}})"},
        {302, ""},
        {200, "<html>"},
        {200, "{}"},
        {200, R"({"token":"a\r\nX: y","expiresIn":600,"userId":"u1"})"},
        {200, std::string(kMaxMessageBytes + 1, ' ') + kGrant},
    };
    for (const HttpResponse& answer : foreign) {
        EXPECT_THAT(Text::Lower(signIn(answer)), AllOf(StartsWith("transporterror"), Not(HasSubstr("not found"))));
    }
    // A success status with a foreign body must not be taken for a deleted account.
    EXPECT_THAT(EndOf(ClientOf({200, "<html>"})->DeleteAccountAsync(SignIn("Ana"))), StartsWith("TransportError"));
}

TEST_F(GameClientTest, WithoutASessionOrAnAddressNothingIsSent) {
    // Even a mistake known at once is reported through the task, later, and not by the call
    // itself.
    const auto call = Client->RpcAsync(nullptr, "ping");
    EXPECT_FALSE(call.IsDone());
    EXPECT_THAT(EndOf(call), StartsWith("Error"));
    EXPECT_THAT(EndOf(GameClient::Create("http", "a/b", 1, "")->AuthenticateAsync({}, false)), StartsWith("Error"));
    EXPECT_TRUE(Network.Requests.empty());
}

TEST_F(GameClientTest, AFailedProcedureIsNotTriedAgain) {
    const auto session = SignIn("Ana");
    // Breaks one call only, so a hidden second try would succeed and show up here as a result.
    Host.Controls.Break("ping", 1);
    EXPECT_THAT(EndOf(Client->RpcAsync(session, "ping")), StartsWith("TransportError"));
    Host.Controls.Hold("ping");
    EXPECT_THAT(EndOf(Client->RpcAsync(session, "ping")), StartsWith("TimeoutError"));
    // Leaves time for a late retry; the two calls counted are the two made above.
    Pass(30);
    EXPECT_EQ(Host.Controls.CallsTo("ping").size(), 2);
}

TEST_F(GameClientTest, ASessionExpiresByItsLifetimeAndIsThenRefreshed) {
    const auto session = SignIn("Ana");
    // The wall clock leaps 400 days without time passing, and the session must not notice. The
    // product is 34,560,000,000, too big for 32 bits, hence the int64_t.
    Time.SetUtcMs(Clock::UtcMs() + int64_t{400} * 86'400'000);
    EXPECT_FALSE(session->ExpiresWithin(3590));
    EXPECT_EQ(EndOf(Client->RpcAsync(session, "ping")), "ok");
    EXPECT_TRUE(Host.Controls.CallsTo("refresh").empty());

    // Copied before the refresh, which changes the session object in place, so the copy keeps the
    // old token.
    const auto stale = std::make_shared<Session>(*session);
    Time.Advance(3601);
    EXPECT_TRUE(session->ExpiresWithin(0));
    // The socket and the request both need a fresh token at the same moment, and both must
    // succeed.
    const auto socket = Client->CreateSocket();
    const auto connected = socket->ConnectAsync(session, true, 30, "en");
    EXPECT_EQ(EndOf(Client->RpcAsync(session, "ping")), "ok");
    EXPECT_EQ(EndOf(connected), "ok");
    EXPECT_FALSE(session->ExpiresWithin(3590));

    // With the new expiry the copy looks valid, so the client sends its old token and the server
    // turns it down.
    stale->ExpiresAt = session->ExpiresAt;
    EXPECT_THAT(EndOf(Client->RpcAsync(stale, "ping")), StartsWith("401"));
}

TEST_F(GameClientTest, ARequestOutlivesItsClient) {
    const auto call = Client->RpcAsync(SignIn("Ana"), "ping");
    // The task alone must keep alive whatever the request still needs.
    Client.reset();
    EXPECT_EQ(Await(call), "{}");
}

}  // namespace
}  // namespace Devaze::Platform
