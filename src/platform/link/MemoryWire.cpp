/*
 * Passes requests, probes and channel messages between clients and services in one process, as
 * closures in three queues. Each poll of the scheduler calls `Traffic::Carry`, which runs the
 * probes, then what goes to servers, then what goes to clients, so an immediate reply gets back in
 * the same poll. Deliveries reach a client's handlers through weak pointers: destroying the
 * operation or the channel's end is enough to stop its callbacks.
 */
#include "platform/link/MemoryWire.h"

#include <map>

#include "platform/link/Callbacks.h"

namespace Devaze::Platform {
namespace {

using Detail::CallLater;
using Detail::FetchHandlers;
using Detail::ProbeHandlers;
using Queue = std::vector<std::function<void()>>;

std::string PortName(const std::string& host, int port) {
    return (host == "localhost" ? "127.0.0.1" : host) + ":" + std::to_string(port);
}

void Drain(Queue& queue) {
    // Emptying the queue first lets a delivery add to it without disturbing the loop; what it adds
    // waits for the next drain.
    for (const auto& delivery : std::exchange(queue, {})) Guarded(delivery);
}

template <class Handlers>
struct Pending final : Wire::Operation {
    explicit Pending(Handlers held) : handlers(std::make_shared<Handlers>(std::move(held))) {}
    std::shared_ptr<Handlers> handlers;
};

class PlainServer final : public Service {
public:
    explicit PlainServer(HttpResponse response) : _response(std::move(response)) {}
    void Serve(const Request&, Respond respond) override { respond(_response); }

private:
    HttpResponse _response;
};

/// One direction of a channel.
struct Lane {
    std::weak_ptr<Queue> queue;
    std::weak_ptr<Wire::ChannelHandlers> receiver;

    void Carry(std::function<void()> delivery) const {
        if (const auto alive = queue.lock()) alive->push_back(std::move(delivery));
    }
};

struct Pipe {
    Lane toServer;
    Lane toClient;
    bool open = true;

    void Send(const Lane& lane, std::string message) {
        // Closing clears `open`, so the oversized message itself is not sent. A message of 1048576
        // bytes still passes, one of 1048577 breaks the channel.
        if (message.size() > kMaxMessageBytes) Close(Detail::kTooLarge);
        if (open) lane.Carry(CallLater(lane.receiver, &Wire::ChannelHandlers::received, std::move(message)));
    }

    void Close(const std::string& reason) {
        // Only the first reason counts. The news joins the same queues as the messages, so what
        // was sent earlier arrives first.
        if (!std::exchange(open, false)) return;
        for (const Lane& lane : {toServer, toClient}) {
            lane.Carry(CallLater(lane.receiver, &Wire::ChannelHandlers::closed, reason));
        }
    }
};

/// The way back of one request. It breaks if it goes unused.
class ReturnPath {
public:
    ReturnPath(std::weak_ptr<Queue> queue, std::weak_ptr<FetchHandlers> client)
        : _lane{std::move(queue)}, _client(std::move(client)) {}
    ReturnPath(const ReturnPath&) = delete;
    ReturnPath& operator=(const ReturnPath&) = delete;
    ~ReturnPath() { Fail(Detail::kBroken); }

    void Fail(std::string reason) {
        // Taking `_client` out leaves later calls without a receiver, so the destructor's `Fail`
        // takes effect only if no answer or failure went before.
        _lane.Carry(CallLater(std::exchange(_client, {}), &FetchHandlers::failed, std::move(reason)));
    }
    void Answer(const HttpResponse& response) {
        if (response.body.size() > kMaxMessageBytes) return Fail(Detail::kTooLarge);
        _lane.Carry(CallLater(std::exchange(_client, {}), &FetchHandlers::answered, response));
    }

private:
    Lane _lane;
    std::weak_ptr<FetchHandlers> _client;
};

}  // namespace

struct MemoryWire::Traffic {
    Condition condition = Condition::Healthy;
    std::map<std::string, std::weak_ptr<Service>> ports;
    std::vector<std::weak_ptr<Pipe>> pipes;
    Queue probes;
    std::shared_ptr<Queue> toServers = std::make_shared<Queue>();
    std::shared_ptr<Queue> toClients = std::make_shared<Queue>();

    std::shared_ptr<Service> Reach(const std::string& port) {
        return condition == Condition::Unreachable ? nullptr : ports[port].lock();
    }

    void Carry() {
        if (condition != Condition::Silent) Drain(probes);
        // The queues are left as they are, so requests and messages are delayed, not lost.
        if (condition == Condition::Silent || condition == Condition::Stalled) return;
        Drain(*toServers);
        Drain(*toClients);
    }
};

/// Either end of a channel.
class MemoryWire::End final : public Service::Peer {
public:
    // The member pointers say which lane this end writes to and which it reads from; the client's
    // end and the server's end swap them.
    End(std::shared_ptr<Pipe> pipe, Lane Pipe::* outgoing, Lane Pipe::* incoming)
        : _pipe(std::move(pipe)), _outgoing(outgoing) {
        ((*_pipe).*incoming).receiver = Handlers;
    }
    ~End() override { _pipe->Close(Detail::kBroken); }

    void Send(std::string message) override { _pipe->Send((*_pipe).*_outgoing, std::move(message)); }

private:
    std::shared_ptr<Pipe> _pipe;
    Lane Pipe::* _outgoing;
};

MemoryWire::MemoryWire() : _traffic(std::make_shared<Traffic>()) {
    // The lock keeps the traffic alive while it runs, even if a delivery destroys the wire.
    _polling = Scheduler::Polling().Subscribe([weak = std::weak_ptr(_traffic)] {
        if (const auto traffic = weak.lock()) traffic->Carry();
    });
}

MemoryWire::~MemoryWire() = default;

void MemoryWire::Listen(const std::string& host, int port, std::weak_ptr<Service> service) {
    _traffic->ports[PortName(host, port)] = std::move(service);
}

void MemoryWire::AnswerAll(const std::string& host, int port, HttpResponse response) {
    Listen(host, port, _plainServers.emplace_back(std::make_shared<PlainServer>(std::move(response))));
}

void MemoryWire::SetCondition(Condition condition) {
    _traffic->condition = condition;
    if (condition != Condition::Unreachable) return;
    // The ends hear of the break at the next poll, because `Carry` still drains the queues in this
    // condition.
    for (const auto& weak : std::exchange(_traffic->pipes, {})) {
        if (const auto pipe = weak.lock()) pipe->Close(Detail::kBroken);
    }
}

std::unique_ptr<Wire::Operation> MemoryWire::StartFetch(const Url& url, const HttpRequest& request, Answered answered,
                                                        Failed failed) {
    Requests.push_back(request);
    auto fetch = std::make_unique<Pending<FetchHandlers>>(FetchHandlers{std::move(answered), std::move(failed)});
    // The closure below and the `respond` it gives the service share this. Once the last copy goes
    // without an answer, the request fails as broken.
    const auto back = std::make_shared<ReturnPath>(_traffic->toClients, fetch->handlers);
    const Service::Request served{request.method, url.target, request.authorization, request.body};

    // The raw pointer holds because only `Carry` runs this queue, while the poll keeps the traffic
    // alive. A shared one would make the traffic own itself through its queue.
    _traffic->toServers->emplace_back([traffic = _traffic.get(), port = PortName(url.host, url.port), served, back] {
        const auto service = traffic->Reach(port);
        if (!service) return back->Fail(Detail::kRefused);
        if (served.body.size() > kMaxMessageBytes) return back->Fail(Detail::kTooLarge);
        service->Serve(served, [back](const HttpResponse& response) { back->Answer(response); });
    });
    return fetch;
}

std::unique_ptr<Wire::Operation> MemoryWire::StartProbe(const std::string& host, int port,
                                                        std::function<void(bool)> done) {
    Probed.push_back(host + ":" + std::to_string(port));
    auto probe = std::make_unique<Pending<ProbeHandlers>>(ProbeHandlers{std::move(done)});
    // Decided now, whereas a request looks up its service on delivery: a later change of condition
    // can hold back a probe's result but does not alter it.
    const bool accepted = _traffic->Reach(PortName(host, port)) != nullptr;
    _traffic->probes.push_back(CallLater(std::weak_ptr(probe->handlers), &ProbeHandlers::done, accepted));
    return probe;
}

std::unique_ptr<Wire::Channel> MemoryWire::StartChannel(const Url& url, ChannelHandlers handlers) {
    const auto pipe = std::make_shared<Pipe>(Pipe{{_traffic->toServers}, {_traffic->toClients}});
    std::erase_if(_traffic->pipes, [](const auto& other) { return other.expired(); });
    _traffic->pipes.push_back(pipe);
    auto client = std::make_unique<End>(pipe, &Pipe::toServer, &Pipe::toClient);
    *client->Handlers = std::move(handlers);

    _traffic->toServers->emplace_back([traffic = _traffic.get(), url, pipe] {
        const auto service = traffic->Reach(PortName(url.host, url.port));
        if (!service) pipe->Close(Detail::kRefused);
        // The client may have hung up while this waited, and then the service never sees the
        // channel.
        if (!pipe->open) return;
        // Queued before `Accept`, so whatever the service sends from within it arrives after
        // `opened`.
        pipe->toClient.Carry(CallLater(pipe->toClient.receiver, &ChannelHandlers::opened));
        service->Accept(url.target, std::make_unique<End>(pipe, &Pipe::toClient, &Pipe::toServer));
    });
    return client;
}

}  // namespace Devaze::Platform
