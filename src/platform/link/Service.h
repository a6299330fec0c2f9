#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/link/Wire.h"

namespace Devaze::Platform {

/// What stands behind a port, whichever wire leads to it. It is called on the main thread.
class Service {
public:
    struct Request {
        std::string method;
        std::string target;  ///< path and query
        std::string authorization;
        std::string body;
    };

    /// Answers, now or later. Dropping it uncalled breaks the connection.
    using Respond = std::function<void(const HttpResponse&)>;

    /// The serving end of an open WebSocket.
    class Peer : public Wire::Channel {
    public:
        /// For whoever accepts the peer to fill. `opened` is not used.
        const std::shared_ptr<Wire::ChannelHandlers> Handlers = std::make_shared<Wire::ChannelHandlers>();
    };

    virtual ~Service() = default;

    virtual void Serve(const Request& request, Respond respond) = 0;
    /// A WebSocket was opened at that target. It closes unless the peer is kept.
    virtual void Accept(const std::string& /*target*/, std::unique_ptr<Peer> /*peer*/) {}
};

}  // namespace Devaze::Platform
