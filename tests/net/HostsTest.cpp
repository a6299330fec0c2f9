/*
 * Checks the network helpers that need no signed-in client: the search for a server on the local
 * network, the fetch of the store's packs and the app version check, along with the build number
 * read from an asset. The tests set the addresses, replies and condition of the in-memory wire,
 * then look at results, failure texts and the hosts probed.
 */
#include "net/AppVersionApi.h"
#include "net/ClientFixture.h"
#include "net/ServerFinder.h"
#include "net/StoreApi.h"
#include "support/ui/TempAssets.h"

namespace Devaze::Net {
namespace {

using HostsTest = ClientFixture;

constexpr const char* kWebHost = "http://127.0.0.1:3000";

TEST_F(HostsTest, OnlyRealNetworksAreScannedAndEachOnce) {
    wire.Addresses = {"127.0.0.1", "169.254.3.4", "lo"};
    EXPECT_EQ(Await(ServerFinder::ScanAsync(7350, 500)), std::nullopt);
    EXPECT_THAT(wire.Probed, IsEmpty());

    // Two addresses on one network give one prefix, and prefixes keep the order in which their
    // networks first appear.
    wire.Addresses = {"198.51.100.9", "127.0.0.1", "192.0.2.5", "198.51.100.23"};
    EXPECT_THAT(ServerFinder::LocalPrefixes(), ElementsAre("198.51.100.", "192.0.2."));
}

TEST_F(HostsTest, AScanStopsAtTheLowestHostOfTheFirstBatchThatAnswers) {
    wire.Addresses = {"198.51.100.9", "192.0.2.5"};
    const auto scan = [&] {
        wire.Probed.clear();
        return Await(ServerFinder::ScanAsync(7350, 500));
    };
    server.ListenOn(wire, "192.0.2.254");
    EXPECT_EQ(scan(), "192.0.2.254");
    EXPECT_THAT(wire.Probed, SizeIs(2 * 254));

    // Hosts 10 and 64 both fall in the first batch of 64; the lower one wins although it is added
    // last, and the second network is not probed.
    for (const char* host : {"198.51.100.200", "198.51.100.64", "198.51.100.10"}) server.ListenOn(wire, host);
    EXPECT_EQ(scan(), "198.51.100.10");
    EXPECT_THAT(wire.Probed, SizeIs(64));

    wire.SetCondition(MemoryWire::Condition::Silent);
    const double start = Clock::Real();
    EXPECT_EQ(scan(), std::nullopt);
    // 254 hosts make four batches of at most 64, each waiting out 0.5 s, on two networks: 4 s.
    EXPECT_NEAR(Clock::Real() - start, 2 * 4 * 0.5, 0.25);
}

TEST_F(HostsTest, TheStoreGivesItsPacksOrSaysWhyNot) {
    controls.Replace("/api/config", R"({"packages":[{"id":"p1","priceCents":990}]})");
    // The extra slashes at the end of the host must not spoil the path.
    EXPECT_EQ(Await(StoreApi::FetchConfigAsync("http://127.0.0.1:3000//", 6)).packages.at(0).priceCents, 990);

    for (const char* document : {R"({"packages":[]})", "null"}) {
        controls.Replace("/api/config", document);
        EXPECT_EQ(FailureOf(StoreApi::FetchConfigAsync(kWebHost, 6)), "loja sem pacotes");
    }
    controls.Fail("/api/config", 404);
    EXPECT_THAT(FailureOf(StoreApi::FetchConfigAsync(kWebHost, 6)), testing::StartsWith("loja respondeu 404 "));
    wire.SetCondition(MemoryWire::Condition::Stalled);
    EXPECT_THAT(FailureOf(StoreApi::FetchConfigAsync(kWebHost, 6)), testing::StartsWith("loja respondeu 0 "));
}

TEST_F(HostsTest, TheVersionCheckNeverFails) {
    const auto fetch = [&](const char* document) {
        controls.Replace("/api/app-version", document);
        return Await(AppVersionApi::FetchAsync(kWebHost, 6));
    };
    EXPECT_EQ(fetch(R"({"latestCode":1,"notes":"Novo"})").value().notes, "Novo");
    // Without latestCode the reply counts as no version at all.
    EXPECT_FALSE(fetch(R"({"minCode":3})"));
    EXPECT_FALSE(Await(AppVersionApi::FetchAsync("http://127.0.0.1:9", 6)));
    Testing::ExpectWarning("Versão do app: ");
    EXPECT_FALSE(fetch("<html>"));
}

TEST_F(HostsTest, TheBuildNumberIsTheFirstFieldOfBuildInfo) {
    const Testing::TempAssets assets;
    // Text that is no number gives 0; the 3 after the semicolon is not tried instead.
    for (const auto& [info, code] : {std::pair{" 57 ;2025-03-12\n", 57}, {"12", 12}, {"beta;3", 0}, {" ", 0}}) {
        assets.AddText("BuildInfo", info);
        EXPECT_EQ(AppVersionApi::CurrentCode(), code) << info;
    }
}

}  // namespace
}  // namespace Devaze::Net
