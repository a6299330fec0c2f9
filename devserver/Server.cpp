/*
 * Holds the server's central paths. A call from a port goes through `Answer`, which carries it
 * out, saves the state and turns failures into error responses. `Tick` reschedules itself and
 * moves the features and matches on between calls. Both end their match work with `Matches.Flush`.
 */
#include "devserver/Server.h"

#include <cmath>

#include "devserver/Feature.h"
#include "devserver/core/Gateway.h"
#include "platform/link/MemoryWire.h"
#include "platform/link/Protocol.h"

namespace Devaze::DevServer {
namespace {

constexpr double kSaveSeconds = 1;

int64_t RealMs() {
    return std::llround(Clock::Real() * 1000);
}

}  // namespace

// The last initializer ties the steady clock to the date. If UTC is 1,000,000 ms when the clock
// reads 400, it keeps 999,600; at a reading of 900, `SteadyMs` gives 1,000,500.
Server::Server(Options options)
    : Settings(std::move(options)),
      State(Settings.StateFile),
      Dice(Settings.Seed),
      GamePort(std::make_shared<Gateway>(*this)),
      WebPort(std::make_shared<WebHost>(*this)),
      _utcAtRealZero(Clock::UtcMs() - RealMs()) {
    SetProcedure("ping", [](Account&, const std::string&) { return "{}"; });
    AddFeatures(*this);
    _tick = Scheduler::After(Match::kTickSeconds, [this] { Tick(); });
}

Server::Server(MemoryWire& wire, Options options) : Server(std::move(options)) {
    ListenOn(wire, "127.0.0.1");
}

// Matches end and flush first, so that the save includes what their endings changed. Features go
// last, newest first, while the members they use still exist.
Server::~Server() {
    for (Match* match : Matches.All()) match->End();
    Matches.Flush();
    Guarded([this] { State.Save(); });
    while (!_features.empty()) _features.pop_back();
}

void Server::ListenOn(MemoryWire& wire, const std::string& host, int gamePort, int webPort) const {
    wire.Listen(host, gamePort, GamePort);
    wire.Listen(host, webPort, WebPort);
}

int64_t Server::SteadyMs() const {
    return _utcAtRealZero + RealMs();
}

void Server::SetProcedure(const std::string& id, Procedure procedure) {
    _procedures[id] = std::move(procedure);
}

std::string Server::Call(Account& caller, const std::string& id, const std::string& payload) const {
    const auto found = _procedures.find(id);
    if (found == _procedures.end()) throw Refusal("procedure not found", 404);
    return found->second(caller, payload);
}

void Server::AddPlayCheck(std::function<void(const Account&)> check) {
    _playChecks.push_back(std::move(check));
}

void Server::CheckMayPlay(const Account& account) const {
    for (const auto& check : _playChecks) check(account);
}

void Server::Answer(const ReceivedCall& call, const std::function<HttpResponse()>& carryOut, Service::Respond respond) {
    const auto carryOutAndSave = [&] {
        try {
            HttpResponse response = carryOut();
            // Inside the `try`, so a save that throws gives an error response and not a success. A
            // refusal skips this save, and anything changed before it waits for the next one.
            State.Save();
            return response;
        } catch (const Refusal& refusal) {
            return Protocol::Refuse({refusal.Status(), refusal.what()});
        } catch (const std::exception&) {
            ReportUnhandled(std::current_exception());
            return Protocol::Refuse({500, "erro interno"});
        }
    };
    Controls.Pass(call, carryOutAndSave, std::move(respond));
    Matches.Flush();
}

void Server::Tick() {
    // Scheduled before the work, so an exception below does not stop the ticking.
    _tick = Scheduler::After(Match::kTickSeconds, [this] { Tick(); });
    Ticked.Raise();
    Matches.Tick();
    Matches.Flush();
    if (Clock::Real() - _savedAt < kSaveSeconds) return;
    // Set before saving, so a save that throws is tried again after `kSaveSeconds` and not at
    // every tick.
    _savedAt = Clock::Real();
    State.Save();
}

}  // namespace Devaze::DevServer
