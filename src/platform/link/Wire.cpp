#include "platform/link/Wire.h"

namespace Devaze::Platform {
namespace {

constexpr const char* kNoNetwork = "Sem rede";

std::vector<Wire*> wires;

/// A channel asked for while no wire is alive.
class DeadChannel final : public Wire::Channel {
public:
    explicit DeadChannel(Wire::Failed closed)
        : _closing(Scheduler::After(0, [closed = std::move(closed)] { closed(kNoNetwork); })) {}

    void Send(std::string) override {}

private:
    Subscription _closing;
};

}  // namespace

Wire::Wire() {
    wires.push_back(this);
}

Wire::~Wire() {
    // Wires may die in any order; the newest one left takes over.
    std::erase(wires, this);
}

Task<HttpResponse> Wire::FetchAsync(HttpRequest request) {
    const auto url = Url::Parse(request.url);
    if (!url || wires.empty()) {
        // Waiting a frame keeps the failure from arriving inside the call that asked.
        co_await NextFrame();
        if (!url) throw Error("Endereço inválido");
        throw TransportError(kNoNetwork);
    }

    const Promise<HttpResponse> response;
    // Operation and timer are locals of the coroutine, so both last until the promise settles.
    // After a timeout, leaving the frame calls the operation off.
    const auto operation = wires.back()->StartFetch(
        *url, request, [response](const HttpResponse& answer) { response.Resolve(answer); },
        [response](const std::string& reason) { response.Reject(std::make_exception_ptr(TransportError(reason))); });
    const Subscription timer = Scheduler::After(request.timeoutSeconds, [response] {
        response.Reject(std::make_exception_ptr(TimeoutError("O servidor demorou demais para responder")));
    });
    co_return co_await response.GetTask();
}

Task<bool> Wire::ProbeAsync(std::string host, int port, double timeoutSeconds) {
    if (wires.empty() || host.empty() || port < 1 || port > 65535) {
        co_await NextFrame();
        co_return false;
    }

    const Promise<bool> accepted;
    const auto operation = wires.back()->StartProbe(host, port, [accepted](bool answer) { accepted.Resolve(answer); });
    const Subscription timer = Scheduler::After(timeoutSeconds, [accepted] { accepted.Resolve(false); });
    co_return co_await accepted.GetTask();
}

std::vector<std::string> Wire::LocalAddresses() {
    return wires.empty() ? std::vector<std::string>() : wires.back()->ListAddresses();
}

std::unique_ptr<Wire::Channel> Wire::OpenChannel(const Url& url, ChannelHandlers handlers) {
    if (wires.empty()) return std::make_unique<DeadChannel>(std::move(handlers.closed));
    return wires.back()->StartChannel(url, std::move(handlers));
}

}  // namespace Devaze::Platform
