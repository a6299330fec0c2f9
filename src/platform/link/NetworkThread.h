#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/link/Callbacks.h"

/// What the real wire and the stand-in server's listener share. It is slow to compile: only those two include it.
namespace Devaze::Platform::Detail {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;

/// The thread on which all socket work runs, and the way back from it to the main thread.
class NetworkThread {
public:
    NetworkThread()
        : _polling(Scheduler::Polling().Subscribe([this] { Deliver(); })),
          _running(std::async(std::launch::async, [this] { _context.run(); })) {}

    /// Gives what was sent last a moment to go out.
    ~NetworkThread() {
        _idleGuard.reset();
        _running.wait_for(std::chrono::milliseconds(300));
        _context.stop();
        _running.wait();
    }

    asio::io_context& Context() { return _context; }

    /// Runs the action on the main thread, in order, in a coming `Scheduler::RunDue`.
    void ToMain(std::function<void()> action) {
        const std::lock_guard lock(_mutex);
        _inbox.push_back(std::move(action));
    }

private:
    void Deliver() {
        std::unique_lock lock(_mutex);
        const auto arrived = std::exchange(_inbox, {});
        lock.unlock();
        for (const auto& action : arrived) Guarded(action);
    }

    std::mutex _mutex;
    std::vector<std::function<void()>> _inbox;
    asio::io_context _context;
    asio::executor_work_guard<asio::io_context::executor_type> _idleGuard{_context.get_executor()};
    Subscription _polling;
    std::future<void> _running;
};

/// One TCP connection. The coroutine that runs it owns it, and only the network thread touches it.
struct TcpLine {
    explicit TcpLine(NetworkThread& network) : thread(network), socket(network.Context()), wake(network.Context()) {}

    /// Waits for `wake.cancel()`.
    awaitable<void> Sleep() {
        boost::system::error_code woken;
        wake.expires_at(asio::steady_timer::time_point::max());
        co_await wake.async_wait(asio::redirect_error(use_awaitable, woken));
    }

    void Abort() {
        boost::system::error_code ignored;
        aborted = true;
        std::ignore = socket.close(ignored);
        wake.cancel();
    }

    /// Ends an open WebSocket or an answered request in good order, and anything else at once.
    void Hangup() {
        if (!finishesFirst) return Abort();
        closing = true;
        wake.cancel();
    }

    NetworkThread& thread;
    tcp::socket socket;
    asio::steady_timer wake;
    std::deque<std::string> outbox;
    bool finishesFirst = false;  ///< it has something to write before it hangs up
    bool closing = false;
    bool aborted = false;
};

/// The main thread's hold on a line. Destroying it hangs up. It may outlive both the line and the thread.
class LineHandle {
public:
    LineHandle(std::weak_ptr<NetworkThread> thread, std::weak_ptr<TcpLine> line)
        : _thread(std::move(thread)), _line(std::move(line)) {}
    LineHandle(const LineHandle&) = delete;
    LineHandle& operator=(const LineHandle&) = delete;
    ~LineHandle() {
        Guarded([this] { Post([](TcpLine& line) { line.Hangup(); }); });
    }

    void Send(std::string message) const {
        Post([message = std::move(message)](TcpLine& line) {
            line.outbox.push_back(message);
            line.wake.cancel();
        });
    }

    void Post(std::function<void(TcpLine&)> action) const {
        const auto thread = _thread.lock();
        if (!thread) return;
        asio::post(thread->Context(), [weak = _line, action = std::move(action)] {
            if (const auto line = weak.lock()) action(*line);
        });
    }

private:
    std::weak_ptr<NetworkThread> _thread;
    std::weak_ptr<TcpLine> _line;
};

template <class Stream>
websocket::stream<Stream&> MakeWebSocket(Stream& stream) {
    websocket::stream<Stream&> socket(stream);
    socket.read_message_max(kMaxMessageBytes);
    socket.set_option(websocket::stream_base::timeout{.handshake_timeout = std::chrono::seconds(30),
                                                      .idle_timeout = std::chrono::seconds(60),
                                                      .keep_alive_pings = true});
    return socket;
}

template <class WebSocket>
awaitable<void> WriteOutbox(WebSocket* socket, TcpLine* line) {
    boost::system::error_code failure;
    auto noted = asio::redirect_error(use_awaitable, failure);
    while (!line->aborted && !failure) {
        if (!line->outbox.empty()) {
            co_await socket->async_write(asio::buffer(line->outbox.front()), noted);
            line->outbox.pop_front();
        } else if (line->closing) {
            co_await socket->async_close(websocket::close_code::normal, noted);
            break;
        } else {
            co_await line->Sleep();
        }
    }
    line->Abort();
}

/// Carries messages both ways until the WebSocket ends, and gives the reason.
template <class WebSocket>
awaitable<const char*> Converse(WebSocket* socket, TcpLine* line, std::function<void(std::string)> received) {
    line->finishesFirst = true;
    asio::steady_timer writerDone(line->thread.Context(), asio::steady_timer::time_point::max());
    asio::co_spawn(line->thread.Context(), WriteOutbox(socket, line),
                   [&writerDone](const std::exception_ptr&) { writerDone.expires_at({}); });

    boost::system::error_code failure;
    while (!failure) {
        boost::beast::flat_buffer buffer;
        co_await socket->async_read(buffer, asio::redirect_error(use_awaitable, failure));
        if (!failure) received(boost::beast::buffers_to_string(buffer.data()));
    }
    line->Abort();
    boost::system::error_code woken;
    co_await writerDone.async_wait(asio::redirect_error(use_awaitable, woken));
    co_return failure == websocket::error::message_too_big ? kTooLarge : kBroken;
}

}  // namespace Devaze::Platform::Detail
