/*
 * Runs the client, the socket and the development server over real connections on loopback, in
 * real time. It covers what a simulated network cannot: refused ports, certificates, the order of
 * bytes, size limits and requests cut short. A TLS front stands before the plain server where
 * certificates are tested. The fixture signs in while it is being built, so the server, the
 * listener and the wire have to exist first.
 */
#include "platform/link/SystemWire.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "devserver/Listener.h"
#include "devserver/Server.h"
#include "platform/link/TlsFront.h"
#include "support/TempFolder.h"
#include "support/Waiting.h"

namespace Devaze::Platform {
namespace {

using testing::StartsWith;

/// Real sockets, on loopback only.
struct SystemWireTest : testing::Test, Testing::RealWaiter {
    // The environment belongs to the whole process, so the certificate setting must not reach
    // later tests.
    ~SystemWireTest() override { unsetenv("SSL_CERT_FILE"); }

    std::shared_ptr<GameClient> ClientAt(const char* scheme, const char* host, int atPort) const {
        return GameClient::Create(scheme, host, atPort, server.Settings.ServerKey);
    }
    Task<SessionPtr> SignInAsync() const { return client->AuthenticateAsync(Login::Device("device-of-Ana"), true); }
    Task<> ConnectAsync() { return socket->ConnectAsync(session, true, 30, "en"); }

    DevServer::Server server{DevServer::Options::ForTests()};
    // Port 0 lets the system choose a free one, so runs side by side do not collide.
    std::optional<DevServer::Listener> listener{std::in_place, "127.0.0.1", 0, server.GamePort};
    // Kept apart from the listener, so a test can still try the port after closing it.
    const int port = listener->Port();
    std::unique_ptr<Wire> wire = MakeSystemWire();
    std::shared_ptr<GameClient> client = ClientAt("http", "localhost", port);
    SessionPtr session = Await(SignInAsync());
    std::shared_ptr<GameSocket> socket = client->CreateSocket();
};

TEST_F(SystemWireTest, AProbeIsHarmlessAndAClosedPortRefuses) {
    EXPECT_TRUE(Await(Wire::ProbeAsync("127.0.0.1", port, 10)));
    // The probe connects and leaves without a request, and the server must go on serving.
    EXPECT_EQ(EndOf(client->RpcAsync(session, "ping")), "ok");
    EXPECT_THAT(Wire::LocalAddresses(), testing::Contains("127.0.0.1"));

    listener.reset();
    EXPECT_FALSE(Await(Wire::ProbeAsync("127.0.0.1", port, 10)));
    EXPECT_THAT(EndOf(client->RpcAsync(session, "ping")), StartsWith("TransportError"));
    EXPECT_THAT(EndOf(ConnectAsync()), StartsWith("TransportError"));
}

TEST_F(SystemWireTest, OnlyATrustedCertificateForTheHostIsAccepted) {
    const struct {
        const char* certified;
        const char* host;
        bool trusted;
        bool accepted;
    } cases[] = {
        {"DNS:localhost", "localhost", true, true},   {"IP:127.0.0.1", "127.0.0.1", true, true},
        {"DNS:localhost", "localhost", false, false}, {"DNS:other.example", "localhost", true, false},
        {"DNS:localhost", "127.0.0.1", true, false},
    };
    for (const auto& [certified, host, trusted, accepted] : cases) {
        SCOPED_TRACE(std::string(certified) + " at " + host);
        const Testing::TempFolder folder;
        // The untrusted case names a file that is never written. The wire is made after the
        // variable is set and the front has written its certificate, so both are in place whenever
        // it looks for them.
        setenv("SSL_CERT_FILE", (folder / (trusted ? "front.pem" : "none.pem")).c_str(), 1);
        const Testing::TlsFront front(port, certified, folder / "front.pem");
        wire = MakeSystemWire();
        client = ClientAt("https", host, front.Port());
        socket = client->CreateSocket();

        const char* expected = accepted ? "ok" : "TransportError: O certificado do servidor não é confiável";
        EXPECT_EQ(EndOf(SignInAsync()), expected);
        // Uses the session from the plain sign-in, so a refusal here is due to the certificate and
        // not to a missing session.
        EXPECT_EQ(EndOf(ConnectAsync()), expected);
    }
}

TEST_F(SystemWireTest, SendsKeepTheirOrderAndGoOutBeforeAClose) {
    Await(ConnectAsync());
    constexpr int kCount = 200;
    // Lengths run from 0 to 18,000 bytes and start again: op 6 sends 18,000 and op 7 none. A short
    // message could overtake a long one if sends did not wait for each other.
    for (int op = 0; op < kCount; ++op) socket->SendMatchMessageAsync("m", op, std::string(op % 7 * 3000, 'x'));
    // Dropped with sends still queued; all of them must leave before the close does.
    socket.reset();

    Until([&] { return !server.Sockets.IsOnline(session->UserId); });
    ASSERT_EQ(server.Controls.Messages.size(), kCount);
    for (int op = 0; op < kCount; ++op) EXPECT_EQ(server.Controls.Messages[op].Op, op);
}

TEST_F(SystemWireTest, AnOversizedReplyOrMessageIsRefused) {
    // Exactly the limit is accepted once; the next reply is one byte longer and stays in force, so
    // the socket gets it too.
    server.Controls.Replace("ping", std::string(kMaxMessageBytes, 'x'), 1);
    EXPECT_EQ(Await(client->RpcAsync(session, "ping")).size(), kMaxMessageBytes);
    server.Controls.Replace("ping", std::string(kMaxMessageBytes + 1, 'x'));
    EXPECT_EQ(EndOf(client->RpcAsync(session, "ping")), "TransportError: Mensagem grande demais");

    Await(ConnectAsync());
    EXPECT_THAT(EndOf(socket->RpcAsync("ping")), StartsWith("TransportError"));
    // Over the socket an oversized message costs the whole connection, unlike over HTTP, where
    // only the request fails.
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(SystemWireTest, ARequestMayBreakTimeOutOrBeAbandoned) {
    server.Controls.Break("ping", 1);
    EXPECT_EQ(EndOf(client->RpcAsync(session, "ping")), "TransportError: A conexão caiu");

    server.Controls.Hold("ping");
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/v1/rpc/ping";
    // Goes to the wire directly to set a limit of 0.2 seconds for this one request.
    EXPECT_THAT(EndOf(Wire::FetchAsync({"POST", url, "Bearer " + session->Token, "", 0.2})),
                StartsWith("TimeoutError"));

    Await(ConnectAsync());
    client->RpcAsync(session, "ping");
    socket->RpcAsync("ping");
    // The broken call, the timed-out one and the two just made are four, so the last two have
    // reached the server and are waiting there.
    Until([&] { return server.Controls.CallsTo("ping").size() == 4; });
    // The wire goes first, with both requests unanswered, and neither the tasks nor the socket may
    // trip over its absence.
    wire.reset();
    Tasks::EndAll();
    socket.reset();
    server.Controls.Restore("ping");
    Until([&] { return !server.Sockets.IsOnline(session->UserId); });
}

}  // namespace
}  // namespace Devaze::Platform
