#pragma once

#include <memory>
#include <string>

#include "platform/link/Service.h"

namespace Devaze::DevServer {

/// A real TCP port in front of a service, for plain HTTP and WebSockets. Destroying it closes every connection.
class Listener {
public:
    /// `address` is numeric. Port 0 takes any free one. Throws an `Error` when it cannot listen.
    Listener(const std::string& address, int port, std::weak_ptr<Platform::Service> service);
    ~Listener();

    int Port() const;

private:
    struct Open;
    std::unique_ptr<Open> _open;
};

}  // namespace Devaze::DevServer
