/*
 * Accepts TCP connections on a network thread and lets a service on the main thread answer them.
 * `AcceptAll` starts one `ServeLine` coroutine for each connection, which reads a single HTTP
 * request and continues as `ServeSocket` or `ServeRequest`. Work crosses to the main thread
 * through `ToMain` and returns through a `LineHandle`. The links between the two sides are weak
 * pointers, so a connection, the thread or the service can go away while the other side still
 * holds a callback.
 */
#include "devserver/Listener.h"

#include <optional>

#include "platform/link/NetworkThread.h"

namespace Devaze::DevServer {
namespace {

using namespace Platform;
using namespace Platform::Detail;
using Request = http::request<http::string_body>;

/// The time a connection has to send its request.
constexpr std::chrono::seconds kRequestTime(30);

struct ServerLine : TcpLine {
    using TcpLine::TcpLine;
    // Filled in by the function that `AskService` posts to the line. While it is empty,
    // `ServeRequest` keeps waiting.
    std::optional<HttpResponse> response;
};

/// What a connection's coroutine hands to the main thread.
struct Backend {
    // Weak, because suspended coroutines on this thread's own context carry a `Backend`. A shared
    // pointer would let the thread keep itself alive.
    std::weak_ptr<NetworkThread> thread;
    std::weak_ptr<Service> service;
};

class SocketPeer final : public Service::Peer {
public:
    SocketPeer(std::weak_ptr<NetworkThread> thread, std::weak_ptr<TcpLine> line)
        : _handle(std::move(thread), std::move(line)) {}
    void Send(std::string message) override { _handle.Send(std::move(message)); }

private:
    LineHandle _handle;
};

// Runs a WebSocket from handshake to close. The peer is made by the first function sent to the
// main thread, so `handlers` is set by the time the functions for `received` and `closed` run.
// Keep that call ahead of `Converse`.
awaitable<void> ServeSocket(std::shared_ptr<ServerLine> line, Request upgrade, Backend backend) {
    auto socket = MakeWebSocket(line->socket);
    co_await socket.async_accept(upgrade, use_awaitable);

    // Filled in, and only ever read, on the main thread.
    const auto handlers = std::make_shared<std::weak_ptr<Wire::ChannelHandlers>>();
    line->thread.ToMain([backend, handlers, weak = std::weak_ptr(line), target = std::string(upgrade.target())] {
        // `Handlers` has to be taken before the peer is moved into `Accept`. If the service is
        // gone, the peer ends with this function.
        auto peer = std::make_unique<SocketPeer>(backend.thread, weak);
        *handlers = peer->Handlers;
        if (const auto service = backend.service.lock()) service->Accept(target, std::move(peer));
    });
    const auto tell = [&line, handlers](auto handler, std::string text) {
        // The posted function runs later on another thread, so it owns its text and shares
        // `handlers`; it must not capture `line`, which is a reference here.
        line->thread.ToMain([handlers, handler, text = std::move(text)] { CallLater(*handlers, handler, text)(); });
    };
    // The coroutine stays here for the whole conversation. The reason it returns is passed on to
    // `closed`.
    const char* reason = co_await Converse(&socket, line.get(), [&tell](std::string message) {
        tell(&Wire::ChannelHandlers::received, std::move(message));
    });
    tell(&Wire::ChannelHandlers::closed, reason);
}

/// On the main thread. The line is hung up when the last copy of the responder goes.
void AskService(const Backend& backend, const std::weak_ptr<TcpLine>& line, const Service::Request& request) {
    // Shared, so that all copies of the responder own one handle and the last of them to go
    // releases it.
    const auto handle = std::make_shared<LineHandle>(backend.thread, line);
    const auto service = backend.service.lock();
    // Returning drops the only handle, so the connection is hung up without an answer.
    if (!service) return;
    service->Serve(request, [handle](const HttpResponse& response) {
        handle->Post([response](TcpLine& waiting) {
            // The cast holds because the handle was built from the `ServerLine` that
            // `ServeRequest` passed in.
            static_cast<ServerLine&>(waiting).response = response;
            waiting.finishesFirst = true;
            // Ends the `Sleep` in `ServeRequest`. The response is stored first, since the waiting
            // loop tests it on waking.
            waiting.wake.cancel();
        });
    });
}

awaitable<void> ServeRequest(std::shared_ptr<ServerLine> line, Request request, Backend backend) {
    // Copies everything the main thread needs, so the service never reads the coroutine's own
    // request. A missing authorization header gives an empty string.
    const Service::Request asked{std::string(request.method_string()), std::string(request.target()),
                                 std::string(request[http::field::authorization]), request.body()};
    line->thread.ToMain([backend, weak = std::weak_ptr(line), asked] { AskService(backend, weak, asked); });
    while (!line->response && !line->aborted) co_await line->Sleep();
    // Reached without a response only when the line was aborted, so there is nobody to write to.
    if (!line->response) co_return;

    http::response<http::string_body> response;
    response.result(line->response->status);
    response.set(http::field::content_type, line->response->contentType);
    response.body() = line->response->body;
    // `ServeLine` reads one request for each connection, so the client is told not to send another
    // on it.
    response.keep_alive(false);
    // Derives the content length from the body, so it has to follow the assignment above.
    response.prepare_payload();
    co_await http::async_write(line->socket, response, use_awaitable);
}

/// A failure just ends the connection, as when a probe hangs up without a word.
awaitable<void> ServeLine(std::shared_ptr<ServerLine> line, Backend backend) {
    line->socket.set_option(tcp::no_delay(true));
    asio::steady_timer deadline(line->thread.Context(), kRequestTime);
    // Cancelling the timer also calls this handler, but with an error set, and then the line is
    // left alone. The weak pointer keeps a waiting timer from prolonging the line's life.
    deadline.async_wait([weak = std::weak_ptr(line)](boost::system::error_code calledOff) {
        if (const auto slow = weak.lock(); slow && !calledOff) slow->Abort();
    });

    boost::beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    // A larger body makes the read below throw, which ends the connection.
    parser.body_limit(kMaxMessageBytes);
    co_await http::async_read(line->socket, buffer, parser, use_awaitable);
    // The limit covers only the reading of the request. An open WebSocket or a slow answer may
    // last longer.
    deadline.cancel();

    // The choice has to be made before `release` moves the message out of the parser.
    const auto serve = websocket::is_upgrade(parser.get()) ? ServeSocket : ServeRequest;
    co_await serve(line, parser.release(), backend);
}

}  // namespace

struct Listener::Open {
    std::shared_ptr<NetworkThread> thread = std::make_shared<NetworkThread>();
    int port = 0;

    /// Only the network thread touches it once it accepts.
    struct Door {
        tcp::acceptor acceptor;
        std::vector<std::weak_ptr<TcpLine>> lines;

        void Shut() {
            acceptor.close();
            for (const auto& weak : lines) {
                if (const auto line = weak.lock()) line->Hangup();
            }
        }
    };
    // Shared by the accepting coroutine and the function that the destructor posts, so it lasts
    // until both are done with it.
    std::shared_ptr<Door> door;

    static awaitable<void> AcceptAll(NetworkThread* thread, std::shared_ptr<Door> door, Backend backend) {
        while (door->acceptor.is_open()) {
            auto line = std::make_shared<ServerLine>(*thread);
            boost::system::error_code failure;
            // Puts a failure in a variable instead of throwing, so one failed accept does not end
            // the loop. Closing the acceptor also fails the pending accept, and then the loop
            // condition stops it.
            co_await door->acceptor.async_accept(line->socket, asio::redirect_error(use_awaitable, failure));
            if (failure) continue;
            // Drops finished connections at each accept; otherwise the list would grow with every
            // connection ever made.
            std::erase_if(door->lines, [](const auto& other) { return other.expired(); });
            // Has to come before the line is moved into its coroutine, which from then on owns it.
            // The list holds it weakly.
            door->lines.push_back(line);
            asio::co_spawn(thread->Context(), ServeLine(std::move(line), backend), asio::detached);
        }
    }
};

Listener::Listener(const std::string& address, int port, std::weak_ptr<Service> service)
    : _open(std::make_unique<Open>()) {
    NetworkThread& thread = *_open->thread;
    try {
        const tcp::endpoint endpoint(asio::ip::make_address(address), port);
        _open->door = std::make_shared<Open::Door>(Open::Door{tcp::acceptor(thread.Context(), endpoint)});
        // Asks the acceptor rather than using the argument, because port 0 lets the system choose.
        _open->port = _open->door->acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& error) {
        throw Error("Cannot listen on " + address + ":" + std::to_string(port) + ": " + error.code().message());
    }
    asio::co_spawn(thread.Context(), Open::AcceptAll(&thread, _open->door, {_open->thread, std::move(service)}),
                   asio::detached);
}

Listener::~Listener() {
    // Only the network thread may touch the door, so closing is posted to it. The door moves into
    // the function and no longer depends on `_open`.
    Guarded([this] { asio::post(_open->thread->Context(), [door = std::move(_open->door)] { door->Shut(); }); });
}

int Listener::Port() const {
    return _open->port;
}

}  // namespace Devaze::DevServer
