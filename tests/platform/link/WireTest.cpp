/*
 * Checks how addresses are parsed and who carries a request. Fetches, probes and channels go
 * through static Wire calls, and a MemoryWire takes them over merely by being alive, so the order
 * in which wires are built and destroyed decides who answers. Await and EndOf run a task to its
 * end; EndOf turns the outcome into text, "ok" or one that starts with the name of the error.
 */
#include "platform/link/Wire.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/link/MemoryWire.h"
#include "support/Waiting.h"

namespace Devaze::Platform {
namespace {

using testing::StartsWith;

struct WireTest : testing::Test, Testing::ManualWaiter {
    static Task<HttpResponse> Get(const std::string& url) {
        return Wire::FetchAsync({.url = url, .timeoutSeconds = 6});
    }
};

TEST_F(WireTest, ReadsAddresses) {
    // The right side reads secure, host, port and target. A missing port follows from the scheme,
    // a missing path becomes "/" even in front of a query, and the fragment is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host", "false host 80 /"},
        {"HTTPS://host/a?b=c#d", "true host 443 /a?b=c"},
        {"http://10.1.2.3:3000?x", "false 10.1.2.3 3000 /?x"},
        {"http://[::1]:7350/v1", "false ::1 7350 /v1"},
        {"http://[::1]", "false ::1 80 /"},
        {"/api/config", "none"},
        {"ftp://host", "none"},
        {"http://:80", "none"},
        {"http://host:65536", "none"},
        {"http://user@host", "none"},
        {"http://host/a\r\nHeader: 1", "none"},
    };
    for (const auto& [text, expected] : cases) {
        const auto url = Url::Parse(text);
        EXPECT_EQ(url ? fmt::format("{} {} {} {}", url->secure, url->host, url->port, url->target) : "none", expected);
    }
}

TEST_F(WireTest, WithoutAWireEverythingFailsLater) {
    const auto fetch = Get("http://127.0.0.1/");
    const auto probe = Wire::ProbeAsync("127.0.0.1", 80, 1);
    bool closed = false;
    const auto channel = Wire::OpenChannel({.host = "127.0.0.1"}, {.closed = [&](const auto&) { closed = true; }});
    // Nothing may fail inside the call itself, or a caller would hear of the end before it holds
    // the task or the channel.
    EXPECT_FALSE(fetch.IsDone() || probe.IsDone() || closed);

    EXPECT_THAT(EndOf(fetch), StartsWith("TransportError"));
    EXPECT_FALSE(Await(probe));
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Wire::LocalAddresses().empty());
}

TEST_F(WireTest, TheNewestWireAliveCarries) {
    MemoryWire older;
    older.AnswerAll("host", 80, {200, "older"});
    auto newer = std::make_unique<MemoryWire>();
    newer->AnswerAll("host", 80, {404, "newer"});
    EXPECT_EQ(Await(Get("http://host")).body, "newer");

    // The newer wire dies still owing this answer. The older one does not take the request over,
    // so it runs into its timeout.
    const auto orphan = Get("http://host");
    newer.reset();
    EXPECT_EQ(Await(Get("http://host")).body, "older");
    EXPECT_THAT(EndOf(orphan), StartsWith("TimeoutError"));
}

TEST_F(WireTest, TheMemoryWireCanBeUnreachableStalledOrSilent) {
    using enum MemoryWire::Condition;
    MemoryWire wire;
    wire.AnswerAll("host", 80, {});
    // Stalled and Silent both starve a fetch; the probe tells them apart, as a stalled host still
    // accepts connections.
    const std::tuple<MemoryWire::Condition, bool, const char*> cases[] = {{Unreachable, false, "TransportError"},
                                                                          {Stalled, true, "TimeoutError"},
                                                                          {Silent, false, "TimeoutError"},
                                                                          {Healthy, true, "ok"}};
    for (const auto& [condition, accepts, fetchEnd] : cases) {
        wire.SetCondition(condition);
        EXPECT_EQ(Await(Wire::ProbeAsync("host", 80, 0.5)), accepts);
        EXPECT_THAT(EndOf(Get("http://host")), StartsWith(fetchEnd));
    }
    EXPECT_FALSE(Await(Wire::ProbeAsync("host", 81, 0.5)));

    wire.SetCondition(Stalled);
    const auto held = Get("http://host");
    // Five seconds stay below the 6 that Get allows, so the fetch is still waiting when the wire
    // recovers.
    Pass(5);
    wire.SetCondition(Healthy);
    EXPECT_EQ(EndOf(held), "ok");
}

}  // namespace
}  // namespace Devaze::Platform
