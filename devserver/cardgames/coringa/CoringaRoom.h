#pragma once

#include "devserver/Feature.h"
#include "devserver/cardgames/StakedMatch.h"
#include "devserver/cardgames/coringa/CoringaGame.h"

namespace Devaze::DevServer {

/// The way into Coringa's matches.
class CoringaRoom final : public Feature {
public:
    explicit CoringaRoom(Server& server);

    /// For tests and scenes; nothing on the network reaches them. The first person to join has seat 0, and begins.
    Pace Timing;
    CoringaDeal Deal;
};

}  // namespace Devaze::DevServer
