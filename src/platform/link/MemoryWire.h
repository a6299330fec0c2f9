#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/link/Service.h"
#include "platform/link/Wire.h"

namespace Devaze::Platform {

/// A network inside the process. One `Scheduler::RunDue` carries one round trip. "localhost" is 127.0.0.1, the scheme
/// makes no difference, and a port that nothing listens on refuses at once.
class MemoryWire final : public Wire {
public:
    enum class Condition {
        Healthy,
        Unreachable,  ///< everything is refused, and open channels break
        Stalled,      ///< ports accept probes, but requests and messages wait until the wire is healthy again
        Silent,       ///< as stalled, and probes get no answer either
    };

    MemoryWire();
    ~MemoryWire() override;

    /// Puts a service behind a port for as long as the service lives.
    void Listen(const std::string& host, int port, std::weak_ptr<Service> service);
    /// Puts a plain web server behind a port: it gives this answer to every request.
    void AnswerAll(const std::string& host, int port, HttpResponse response);

    void SetCondition(Condition condition);

    /// What `Wire::LocalAddresses` gives.
    std::vector<std::string> Addresses = {"127.0.0.1"};
    /// "host:port" of every probe so far.
    std::vector<std::string> Probed;
    /// Every HTTP request so far, delivered or not.
    std::vector<HttpRequest> Requests;

private:
    struct Traffic;
    class End;

    std::unique_ptr<Operation> StartFetch(const Url& url, const HttpRequest& request, Answered answered,
                                          Failed failed) override;
    std::unique_ptr<Operation> StartProbe(const std::string& host, int port, std::function<void(bool)> done) override;
    std::unique_ptr<Channel> StartChannel(const Url& url, ChannelHandlers handlers) override;
    std::vector<std::string> ListAddresses() override { return Addresses; }

    std::shared_ptr<Traffic> _traffic;
    std::vector<std::shared_ptr<Service>> _plainServers;
    Subscription _polling;
};

}  // namespace Devaze::Platform
