#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "devserver/Options.h"
#include "devserver/core/Accounts.h"
#include "devserver/core/BotCrowd.h"
#include "devserver/core/Matches.h"
#include "devserver/core/SeededRandom.h"
#include "devserver/core/Sessions.h"
#include "devserver/core/Sockets.h"
#include "devserver/core/TestControls.h"
#include "devserver/core/WebHost.h"

namespace Devaze::Platform {
class MemoryWire;
}

namespace Devaze::DevServer {

class Feature;

/// The stand-in for the game server and the web host. It runs inside `Scheduler::RunDue` and uses no coroutine, so a
/// test may end every task while it lives on. Destroying it ends the matches and saves.
class Server {
public:
    /// Throws an `Error` when the state file does not read.
    explicit Server(Options options);
    /// For tests: a server that listens on both ports of 127.0.0.1.
    explicit Server(MemoryWire& wire, Options options = Options::ForTests());
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server();

    void ListenOn(MemoryWire& wire, const std::string& host, int gamePort = kGamePort, int webPort = kWebPort) const;

    const Options Settings;
    StateFile State;
    SeededRandom Dice;
    AccountBook Accounts{*this};
    SessionBook Sessions{*this};
    SocketHub Sockets{*this};
    MatchList Matches{*this};
    TestControls Controls{*this};
    BotCrowd Bots;
    const std::shared_ptr<Service> GamePort;
    const std::shared_ptr<WebHost> WebPort;

    /// Raised by the games, for each person at the table: after a hand or round, and after a tournament or whole game.
    Event<Account&, Outcome> HandFinished;
    Event<Account&, Outcome> MatchFinished;
    /// The payload of a chat message that someone at a match sent.
    Event<Match&, Account&, std::string> ChatSent;
    /// Every `Match::kTickSeconds` or so.
    Event<> Ticked;
    /// A line for the server's console.
    Event<std::string> Printed;

    /// The server's date, in milliseconds since 1970 UTC. It does not follow changes of the device's date.
    int64_t NowMs() const { return SteadyMs() + _skippedMs; }
    /// For tests: moves that date on. Sessions and matches do not notice.
    void SkipMs(int64_t ms) { _skippedMs += ms; }
    /// The date without those skips.
    int64_t SteadyMs() const;

    /// Starts a `T(server)`.
    template <class T>
    T& Add() {
        auto feature = std::make_unique<T>(*this);
        T& added = *feature;
        _features.push_back(std::move(feature));
        return added;
    }

    /// The feature of that class. While features are being built, only the earlier ones are there.
    template <class T>
    T& Get() const {
        for (const auto& feature : _features) {
            if (auto* found = dynamic_cast<T*>(feature.get())) return *found;
        }
        throw Error(std::string("The server has no feature ") + typeid(T).name());
    }

    using Procedure = std::function<std::string(Account& caller, const std::string& payload)>;
    /// Serves a procedure, in place of whatever served it before. Features use `Feature::Serve`.
    void SetProcedure(const std::string& id, Procedure procedure);
    /// Runs a procedure as that player and gives its reply, or throws its `Refusal`.
    std::string Call(Account& caller, const std::string& id, const std::string& payload = {}) const;

    /// Adds a test that throws a `Refusal` when the player must not start playing.
    void AddPlayCheck(std::function<void(const Account&)> check);
    /// Runs those tests. A match does so before it seats a newcomer.
    void CheckMayPlay(const Account& account) const;

    /// For the ports: carries out a call under the test controls, saves, and responds with its result or its refusal.
    void Answer(const ReceivedCall& call, const std::function<HttpResponse()>& carryOut, Service::Respond respond);

private:
    void Tick();

    const int64_t _utcAtRealZero;
    int64_t _skippedMs = 0;
    double _savedAt = 0;
    std::map<std::string, Procedure> _procedures;
    std::vector<std::function<void(const Account&)>> _playChecks;
    std::vector<std::unique_ptr<Feature>> _features;
    Subscription _tick;
};

/// Adds every feature that the server has (Features.cpp).
void AddFeatures(Server& server);

}  // namespace Devaze::DevServer
