#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "devserver/core/Basics.h"
#include "platform/link/Service.h"

namespace Devaze::Platform::Protocol {
struct Envelope;
}

namespace Devaze::DevServer {

/// Never used twice.
using SocketId = int64_t;

/// The open realtime connections.
class SocketHub {
public:
    explicit SocketHub(Server& server) : _server(server) {}

    void Accept(std::unique_ptr<Service::Peer> peer);

    bool IsOnline(const std::string& userId) const;
    /// Closes the player's sockets. Seats are kept for a rejoin.
    void Drop(const std::string& userId);

    /// Pushes a notice, whose content is a `NoticeDto` as JSON. A player without a socket misses it.
    void Notify(const std::string& userId, int code, const std::string& subject, const std::string& content);
    /// Does nothing when that socket has closed.
    void SendMatchMessage(SocketId socket, const std::string& matchId, int64_t op, std::string data);
    /// Sends a socket message as it stands to every socket of the player.
    void SendText(const std::string& userId, const std::string& text);

private:
    struct Connection {
        std::unique_ptr<Service::Peer> peer;
        std::string userId;  ///< empty until its hello is accepted
        bool appearsOnline = false;
        Subscription helloDeadline;
    };

    void Receive(SocketId socket, const std::string& text);
    void Greet(SocketId socket, const Protocol::Envelope& message);
    void Serve(SocketId socket, const std::string& userId, const Protocol::Envelope& message);
    Service::Respond ReplyTo(SocketId socket, const Protocol::Envelope& request);
    void Send(SocketId socket, std::string text);
    void Close(SocketId socket);

    Server& _server;
    std::map<SocketId, Connection> _connections;
    SocketId _lastId = 0;
};

}  // namespace Devaze::DevServer
