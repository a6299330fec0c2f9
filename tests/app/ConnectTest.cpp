/*
 * Checks how the app finds its server and what it shows when it can't. The first test reads
 * addresses straight from text resources; the others run the whole app against an in-memory
 * network and judge it by the texts on screen, the hosts probed and the saved host. Most follow
 * one pattern: set resources, preferences and network first, start the app, wait for a text, then
 * change the network and try again.
 */
#include <gmock/gmock.h>

#include "app/account/AgeGate.h"
#include "support/ExpectedLog.h"
#include "support/app/ShellRoutes.h"
#include "support/ui/TempAssets.h"

namespace Devaze::Testing {
namespace {

using namespace Shell;
using testing::ElementsAre;
using Condition = MemoryWire::Condition;

// The tests tell the outcomes apart by these texts: the first is awaited where the app may search
// for a server, the last where an https address locks it to one, and the middle one when the login
// stalls.
constexpr const char* kNotFound = "Servidor não encontrado";
constexpr const char* kTimedOut = "Tempo esgotado ao conectar ao servidor";
constexpr const char* kFailed = "Não foi possível conectar ao servidor";

struct ConnectTest : testing::Test {
    // Stored before any test starts the app, so that the age question doesn't stand in the way of
    // connecting.
    ConnectTest() { AgeGate::StoreAcceptance(); }

    AppDriver app;
};

// Uses no fixture and so needs a suite name of its own: GoogleTest rejects a suite that mixes TEST
// and TEST_F.
TEST(ConnectTestEndpoint, FollowsTheTextResources) {
    struct Case {
        const char* server;
        const char* store;
        const char* legal;
        std::string address;
        bool locked;
        std::string storeUrl;
        std::string updatePrefix;
        std::string legalUrl = BuildSettings::kLegalUrl;
    };
    // Blank text means the default, and spaces, line ends and closing slashes are dropped. Without
    // a port, http gets 7350 and https 443, and https also locks the server. A store of off, in
    // either case, gives no store address, yet a locked build keeps an update prefix. An empty
    // legal text falls back to a store address that was set explicitly, and otherwise to the
    // build's own.
    const Case cases[] = {
        {" ", "", "", "http 127.0.0.1 7350", false, "http://salvo:3000", "http://salvo:3000/"},
        {"10.1.1.1:8000/\n", "OFF", "http://a.br", "http 10.1.1.1 8000", false, "", ""},
        {"http://mesa", "https://l.br/", "", "http mesa 7350", false, "https://l.br", "https://l.br/", "https://l.br"},
        {"HTTPS://Jogo.X.br:8443", "off", "https://t.br//", "https Jogo.X.br 8443", true, "", "https://loja.x.br/",
         "https://t.br"},
        {"https://x.br/", "", "", "https x.br 443", true, "http://x.br:3000", "https://loja.x.br/"},
    };
    // Shows up only in the first case's store address: the server address there still comes from
    // the default, and a locked build ignores the saved host.
    Prefs().SetString("server_host", "salvo");
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.server);
        // Made anew for each case, so no text carries over from the one before.
        const TempAssets assets;
        assets.AddText("ServerDefaults", expected.server);
        assets.AddText("StoreDefaults", expected.store);
        assets.AddText("LegalDefaults", expected.legal);

        ServerEndpoint endpoint;
        const std::string host = endpoint.ResolveHost();
        EXPECT_EQ(endpoint.scheme + " " + host + " " + std::to_string(endpoint.port), expected.address);
        EXPECT_EQ(ServerEndpoint::ServerLocked(), expected.locked);
        EXPECT_EQ(endpoint.StoreUrl(), expected.storeUrl);
        EXPECT_EQ(endpoint.UpdateUrlPrefix(), expected.updatePrefix);
        EXPECT_EQ(endpoint.LegalUrl(), expected.legalUrl);
    }
}

TEST_F(ConnectTest, WithoutAServerThePanelTellsWhatWasTriedAndARetryGetsThrough) {
    // Once trimmed, this is the same as the default host, and the panel below must list it only
    // once.
    Prefs().SetString("server_host", " 127.0.0.1 ");
    app.Network.SetCondition(Condition::Unreachable);
    app.Start();
    app.WaitFor(kNotFound);
    EXPECT_TRUE(
        app.SeesExactly("127.0.0.1:7350 sem resposta\n10.0.2.2:7350 sem resposta\nrede do aparelho: não identificada\n"
                        "varredura da rede: nada encontrado\n\nSe souber o IP do computador, digite abaixo."));

    app.Network.SetCondition(Condition::Healthy);
    app.Tap("Procurar de novo");
    app.WaitFor(kEntryQuestion);
}

TEST_F(ConnectTest, AServerElsewhereIsFoundByScanOrByHandAndRemembered) {
    Configure(app, "ServerDefaults", "127.0.0.1:9000");
    app.Server.ListenOn(app.Network, "mesa.local", 9000);
    app.Start();
    app.WaitFor(kNotFound);
    // A blank entry must leave the panel as it is.
    app.Type("192.168.0.10", "  ");
    app.Tap("Conectar");
    EXPECT_TRUE(app.Sees(kNotFound));
    // The leading space is dropped, and the port comes from the configured 9000 since none is
    // typed.
    app.Type("192.168.0.10", " mesa.local");
    app.Tap("Conectar");
    app.WaitFor(kEntryQuestion);

    // Overwrites the host just remembered, so that after the restart the server can only be found
    // by scanning the device's own network. The host found must then replace this one.
    Prefs().SetString("server_host", "antigo");
    app.Network.Addresses = {"192.168.7.2"};
    app.Server.ListenOn(app.Network, "192.168.7.200", 9000);
    app.Restart();
    app.WaitFor(kEntryQuestion);
    EXPECT_EQ(Prefs().GetString("server_host"), "192.168.7.200");
}

TEST_F(ConnectTest, ALockedBuildLooksNowhereElse) {
    ExpectWarning("Falha ao conectar em jogo.x.br");
    Configure(app, "ServerDefaults", "https://jogo.x.br");
    // A saved host that a locked build must neither try nor overwrite; the last two checks confirm
    // both.
    Prefs().SetString("server_host", "127.0.0.1");
    app.Player();
    app.Start();
    app.WaitFor(kFailed);
    // The list has to match in full, which also proves that there is no address field and no
    // report of a scan.
    EXPECT_THAT(app.VisibleTexts(), ElementsAre(kFailed, "Confira a sua conexão com a internet e tente de novo.",
                                                "Procurar de novo", "Voltar"));

    app.Server.ListenOn(app.Network, "jogo.x.br", 443);
    app.Tap("Voltar");
    app.WaitUntil([&] { return app.App().IsConnected(); });
    EXPECT_TRUE(app.Network.Probed.empty());
    EXPECT_EQ(Prefs().GetString("server_host"), "127.0.0.1");
}

TEST_F(ConnectTest, APortOutOfRangeFailsInPlaceOfWrappingRound) {
    ExpectWarning("Falha ao conectar em 127.0.0.1");
    app.Player();
    for (const auto& [server, reason] :
         {std::pair{"127.0.0.1:72886", kNotFound}, {"https://127.0.0.1:72886", kFailed}}) {
        // Cut to 16 bits, the port would turn into the default and the app might connect after
        // all. The https case expects the other text because it locks the server.
        Configure(app, "ServerDefaults", server);  // 7350 + 65536
        app.Restart();
        app.WaitFor(reason);
    }
}

TEST_F(ConnectTest, AStalledLoginTimesOutAndIsClosedWhenItGetsThrough) {
    const std::string guest = app.Player().id;
    // Forgets the calls made so far, so that the count of connects below covers this attempt
    // alone.
    app.Server.Controls.Calls.clear();
    app.Server.Controls.Hold("auth");
    app.Start();
    // Still waiting after 7.5 s and given up within one more, which pins the time limit between
    // 7.5 and 8.5 s.
    app.Wait(7.5);
    EXPECT_TRUE(app.Sees("Entrando..."));
    app.WaitFor(kTimedOut, 1);

    // The held login now succeeds too late. It opens one connection, which must be closed again
    // without touching the message on screen.
    app.Server.Controls.Restore("auth");
    app.Wait(1);
    EXPECT_EQ(app.Server.Controls.CallsTo("connect").size(), 1);
    EXPECT_FALSE(app.Server.Sockets.IsOnline(guest));
    EXPECT_TRUE(app.Sees(kTimedOut));
}

TEST_F(ConnectTest, AnOlderAttemptLeavesTheScreenAlone) {
    Prefs().SetString("server_host", "antigo");
    app.Network.SetCondition(Condition::Silent);
    app.Start();
    // One frame lets the first attempt begin its probe of the saved host while the network is
    // silent.
    app.Step();
    app.Network.SetCondition(Condition::Healthy);
    // With the saved host gone, the second attempt goes to the default one, so the two can be told
    // apart in the list of probes.
    Prefs().DeleteKey("server_host");
    app.App().ConnectAsync();
    app.Wait(5);
    EXPECT_TRUE(app.Sees(kEntryQuestion));
    // Just one probe from each attempt: the older one must not move on to further hosts once it
    // has been replaced.
    EXPECT_THAT(app.Network.Probed, ElementsAre("antigo:7350", "127.0.0.1:7350"));
}

TEST_F(ConnectTest, TheServerSettingKeepsTheClientUnlessItReconnects) {
    app.StartLinked();
    // Kept for comparison, and to raise events on the old client after it has been replaced.
    const auto first = app.App().Client();
    TapInSettings(app, "Trocar servidor");
    app.Tap("Voltar");
    EXPECT_TRUE(app.App().MenuVisible());
    EXPECT_EQ(app.App().Client(), first);

    TapInSettings(app, "Trocar servidor");
    app.Tap("Conectar");
    WaitForHome(app);
    EXPECT_NE(app.App().Client(), first);

    // Late events from the replaced client must neither announce a gift nor end the new session.
    first->Notified.Raise(103, "", {});
    first->SessionEnded.Raise();
    EXPECT_TRUE(app.App().MenuVisible());
    EXPECT_FALSE(app.Sees("presente"));
}

}  // namespace
}  // namespace Devaze::Testing
