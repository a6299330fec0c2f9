/*
 * Answers `truco_join`: it refuses an unknown variant or table size, then has `StakedMatch::Find`
 * place the caller in a match on the requested terms.
 */
#include "devserver/cardgames/truco/TrucoRoom.h"

namespace Devaze::DevServer {

TrucoRoom::TrucoRoom(Server& server) : Feature(server) {
    Serve("truco_join", &TrucoRoom::Join);
}

QuickJoinDto TrucoRoom::Join(Account& caller, const TrucoJoinRequestDto& request) {
    const auto& [variant, players, stake, catchable] = request;
    const bool known = variant == "paulista" || variant == "mineiro" || variant == "mineiro_limpo";
    if (!known || (players != 2 && players != 4)) throw Refusal("mesa desconhecida", 404);

    const bool catchSignals = catchable == 1 && players == 4;
    // The suffix makes "paulista catch" differ from "paulista" in the terms, while the game itself
    // still receives the plain variant.
    const StakedMatch::Terms terms{players, stake, players / 2, catchSignals ? variant + " catch" : variant};
    return StakedMatch::Find<TrucoMatch>(Host, caller, terms, variant, catchSignals, Rig);
}

}  // namespace Devaze::DevServer
