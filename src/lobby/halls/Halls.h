#pragma once

#include "lobby/LobbyRoot.h"
#include "lobby/halls/HallTable.h"
#include "root/Polling.h"

namespace Devaze::Game {

/// The illustrated rooms that stand in for a category's cards when their art is shipped.
class Halls {
public:
    Halls(LobbyRoot& app, Node& page);

    /// Looks for the hall's art, once, and says whether there is any.
    bool EnsureHall(HallKind kind);
    /// It has its art, and a place for each of its entries.
    bool HallActive(HallKind kind) const;
    void ResetHallSelection(HallKind kind);
    Task<> LoadOmahaTiers();

    /// The selection of the visible hall; none when no hall shows or it has no such entry.
    std::optional<HallItem> SelectedItem() const;
    /// False when there is no such selection for the play button to act on.
    bool HallPlaySelected();

    /// Shows and fills the open category's hall if it is active, and hides every other.
    void UpdateHall();
    void TickHall(float pulse);

private:
    struct Hall {
        Ref<Node> page;
        Ref<Label> hint;
        /// Empty while the hall has no art.
        std::vector<HallTable> tables;
        int selected = -1;
        int recommended = -1;
        bool tried = false;
    };

    Hall& HallFor(HallKind kind) { return _halls[static_cast<int>(kind)]; }
    const Hall& HallFor(HallKind kind) const { return _halls[static_cast<int>(kind)]; }
    std::vector<HallItem> ItemsOf(HallKind kind) const { return HallItems(kind, _app.Lobby(), _omahaTiers); }

    /// The open category's hall, when it is active.
    std::optional<HallKind> VisibleHall() const;
    int HallRecommended(HallKind kind) const;
    void BuildHall(HallKind kind, const Sprite& backdrop);
    void OnHallTap(HallKind kind, int index);
    void HallEnter(HallKind kind, const HallItem& item);

    LobbyRoot& _app;
    std::array<Hall, 4> _halls;

    std::vector<OmahaTierDto> _omahaTiers;
    bool _omahaLoading = false;
    Poller _omahaPoll;
};

}  // namespace Devaze::Game
