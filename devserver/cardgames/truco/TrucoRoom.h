#pragma once

#include "devserver/Feature.h"
#include "devserver/cardgames/truco/TrucoMatch.h"

namespace Devaze::DevServer {

/// The way into Truco matches.
class TrucoRoom final : public Feature {
public:
    explicit TrucoRoom(Server& server);

    TrucoRig Rig;

private:
    QuickJoinDto Join(Account& caller, const TrucoJoinRequestDto& request);
};

}  // namespace Devaze::DevServer
