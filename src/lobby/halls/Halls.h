#pragma once

#include "lobby/LobbyRoot.h"

namespace Devaze::Game {

/// One table or machine of a hall.
struct HallItem {
    std::string playSub;
    bool can = false;
    int need = 0;
};

// Empty slot.
/// The illustrated rooms that stand in for a category's cards when their art is shipped.
class Halls {
public:
    Halls(LobbyRoot& /*app*/, Node& /*page*/) {}

    /// Looks for the hall's art, once, and says whether there is any.
    bool EnsureHall(HallKind) { return false; }
    bool HallActive(HallKind) const { return false; }
    void ResetHallSelection(HallKind) {}
    Task<> LoadOmahaTiers() { return {}; }

    /// The selection of the visible hall; none when no hall shows or it has no such entry.
    std::optional<HallItem> SelectedItem() const { return {}; }
    /// False when there is no such selection for the play button to act on.
    bool HallPlaySelected() { return false; }

    /// Shows and fills the open category's hall if it is active, and hides every other.
    void UpdateHall() {}
    void TickHall(float /*pulse*/) {}
};

}  // namespace Devaze::Game
