#pragma once

#include <gmock/gmock.h>

#include "devserver/Server.h"
#include "net/PokerClient.h"
#include "platform/core/Clock.h"
#include "platform/link/MemoryWire.h"
#include "support/ExpectedLog.h"
#include "support/Waiting.h"

namespace Devaze::Net {

using namespace Platform;
using DevServer::ScriptedMatch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// A client and the stand-in server, on the manual clock and the in-memory wire.
class ClientFixture : public testing::Test, protected Testing::Waiter {
protected:
    static constexpr double kFrame = 1.0 / 16;  // exact in binary, so that limits can be hit exactly

    ClientFixture() { Restart(); }

    /// A fresh client on the same device. Its events go to `events`, its status texts to `statuses`.
    void Restart() {
        client = std::make_shared<PokerClient>(prefs);
        client->StatusChanged.Add([this](const std::string& text) { statuses.push_back(text); });
        client->ConnectionLost.Add([this] { events.emplace_back("lost"); });
        client->Resynced.Add([this] { events.emplace_back("resynced"); });
        client->MatchGone.Add([this](const std::string& reason) { events.push_back("gone: " + reason); });
        client->SessionEnded.Add([this] { events.emplace_back("session ended"); });
    }

    void Frame() {
        time.Advance(kFrame);
        Scheduler::RunDue();
        if (client) client->Pump();
    }

    void RunFor(double seconds) {
        for (const double end = Clock::Real() + seconds; Clock::Real() < end;) Frame();
    }

    /// The message that the task fails with, or "no failure".
    template <class T>
    std::string FailureOf(Task<T> task) {
        Until([&] { return task.IsDone(); });
        return task.Failure() ? MessageOf(task.Failure()) : "no failure";
    }

    Task<bool> ConnectAsync(PokerClient& who) const {
        return who.ConnectAsync("http", "127.0.0.1", DevServer::kGamePort, server.Settings.ServerKey, "Jogador");
    }

    void EnterAsGuest() {
        Await(ConnectAsync(*client));
        EXPECT_EQ(Await(client->StartGuestAsync()), std::nullopt);
        statuses.clear();
    }

    ScriptedMatch& SitAtTable() {
        ScriptedMatch& table = controls.Script("quick_join");
        Await(client->JoinTableAsync("micro"));
        statuses.clear();
        return table;
    }

    /// A private table, with the code "K7".
    ScriptedMatch& OpenPrivateTable() { return controls.Script("none", {.Watchable = true, .Code = "K7"}); }

    std::string LastPayload(const std::string& name) const {
        const auto calls = controls.CallsTo(name);
        return calls.empty() ? "never called" : calls.back().Payload;
    }

    /// The metadata of the last socket join, as JSON.
    std::string LastMetadata() const {
        auto join = Json::Read<std::map<std::string, Json::Raw>>(LastPayload("join"));
        return join["metadata"].text;
    }

    ManualTime time;
    MemoryWire wire;
    DevServer::Server server{wire};
    DevServer::TestControls& controls = server.Controls;
    PrefStore prefs;
    std::vector<std::string> events;
    std::vector<std::string> statuses;
    std::shared_ptr<PokerClient> client;

private:
    void Step() override { Frame(); }
};

/// The same, signed in as a guest.
class GuestFixture : public ClientFixture {
protected:
    void SetUp() override {
        EnterAsGuest();
        me = client->UserId();
    }

    std::string me;
};

}  // namespace Devaze::Net
