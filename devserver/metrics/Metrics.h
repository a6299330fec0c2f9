#pragma once

#include <deque>
#include <map>
#include <string>

#include "devserver/Feature.h"

namespace Devaze::DevServer {

/// Takes the app's usage events, prints their names on the console, and keeps the latest in memory.
class Metrics final : public Feature {
public:
    struct Entry {
        std::string UserId;
        std::map<std::string, std::string> Context;
        std::string Name;
        std::string Id;
        int64_t AgeMs = 0;
        std::string Props;  ///< JSON
    };

    explicit Metrics(Server& server);

    /// Oldest first.
    std::deque<Entry> Received;
};

}  // namespace Devaze::DevServer
