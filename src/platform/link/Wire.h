#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Task.h"
#include "platform/link/Http.h"

namespace Devaze::Platform {

/// The way out of the process. The newest wire alive carries everything, and with none alive everything fails without
/// a packet being sent: only the app's `main` makes the real one (SystemWire.h), and tests make a `MemoryWire`.
///
/// Nothing here blocks. Results arrive on the main thread inside `Scheduler::RunDue`, never inside the call that asked.
class Wire {
public:
    /// Something under way. Destroying it calls it off: none of its callbacks runs afterwards. A callback may destroy
    /// its own operation, and an operation may outlive its wire.
    class Operation {
    public:
        virtual ~Operation() = default;
    };

    /// A WebSocket of text messages. Destroying it closes it, after what was sent has gone out.
    class Channel : public Operation {
    public:
        /// Only once the channel has opened. Messages arrive in order.
        virtual void Send(std::string message) = 0;
    };

    using Failed = std::function<void(const std::string& reason)>;

    struct ChannelHandlers {
        std::function<void()> opened;
        std::function<void(const std::string& message)> received;
        Failed closed;  ///< at most once, and last; also when it never opened
    };

    Wire();
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;
    virtual ~Wire();

    /// The response, whatever its status. Fails with a `TransportError` when none came, a `TimeoutError` when none
    /// came in time, and a plain `Error` when the address is unusable. Redirects are not followed.
    static Task<HttpResponse> FetchAsync(HttpRequest request);

    /// Whether the host accepts a TCP connection in time. It never fails, and keeps no connection.
    static Task<bool> ProbeAsync(std::string host, int port, double timeoutSeconds);

    /// This machine's IPv4 addresses, dotted: the default route's first, then those of every interface that is up.
    /// Loopback and repeats are not filtered out. It sends nothing.
    static std::vector<std::string> LocalAddresses();

    /// Opens a WebSocket at an "http" or "https" address. The caller times it.
    static std::unique_ptr<Channel> OpenChannel(const Url& url, ChannelHandlers handlers);

protected:
    using Answered = std::function<void(const HttpResponse&)>;

    virtual std::unique_ptr<Operation> StartFetch(const Url& url, const HttpRequest& request, Answered answered,
                                                  Failed failed) = 0;
    virtual std::unique_ptr<Operation> StartProbe(const std::string& host, int port,
                                                  std::function<void(bool accepted)> done) = 0;
    virtual std::unique_ptr<Channel> StartChannel(const Url& url, ChannelHandlers handlers) = 0;
    virtual std::vector<std::string> ListAddresses() = 0;
};

}  // namespace Devaze::Platform
