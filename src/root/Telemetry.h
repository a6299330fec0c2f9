#pragma once

#include <memory>

#include "ui/Prelude.h"

namespace Devaze::Net {
class PokerClient;
}

/// Usage events. They wait in a bounded queue, in memory only, and go to the game server in batches while somebody is
/// signed in. No failure of it reaches the player.
namespace Devaze::Game::Telemetry {

/// Sends through this client from now on, and starts a play session unless this user's is open.
void OnLoggedIn(const std::shared_ptr<PokerClient>& client, bool isNewUser);

/// `props` is a JSON object.
void Track(std::string name, std::string props = "{}");

void LobbyView();
void InviteSent(const std::string& channel);

/// These three time the way to a poker seat, which ends with the first table state after `SeatAccepted`.
void SeatRequest(const std::string& campo);
void SeatAccepted();
void SeatFailed();

}  // namespace Devaze::Game::Telemetry
