#pragma once

#include "lobby/LobbyState.h"

namespace Devaze::Game {

/// One table or machine of a hall, as it reads with the player's wallet.
struct HallItem {
    /// What entering needs.
    std::string id;
    std::string name;
    /// The second line of its plaque.
    std::string line;
    /// The second line of the play button.
    std::string playSub;
    std::string seats;
    /// The player has the chips.
    bool can = false;
    /// Someone plays there.
    bool busy = false;
    int need = 0;
};

std::vector<HallItem> HallItems(HallKind kind, const LobbyState& lobby, const std::vector<OmahaTierDto>& omahaTiers);

}  // namespace Devaze::Game
