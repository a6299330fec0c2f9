#pragma once

#include <memory>
#include <string>

#include "devserver/core/Basics.h"
#include "platform/link/Service.h"

namespace Devaze::DevServer {

/// The game server's port: the HTTP half of docs/protocol.md, and the way in for sockets.
class Gateway final : public Service {
public:
    explicit Gateway(Server& server) : _server(server) {}

    void Serve(const Request& request, Respond respond) override;
    void Accept(const std::string& target, std::unique_ptr<Peer> peer) override;

private:
    void Dispatch(const Request& request, const Respond& respond);

    Server& _server;
};

}  // namespace Devaze::DevServer
