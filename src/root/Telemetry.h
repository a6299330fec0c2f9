#pragma once

#include "net/PokerClient.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

// Empty slot.
namespace Telemetry {
inline void LobbyView() {}
inline void SeatRequest(const std::string& /*campo*/) {}
inline void SeatAccepted() {}
inline void SeatFailed() {}
inline void InviteSent(const std::string& /*channel*/) {}
}  // namespace Telemetry

}  // namespace Devaze::Game
