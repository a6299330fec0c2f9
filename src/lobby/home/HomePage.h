#pragma once

#include "lobby/cards/TierCards.h"
#include "lobby/halls/Halls.h"
#include "lobby/home/CardRow.h"
#include "lobby/home/CasinoPane.h"
#include "lobby/home/GameTabs.h"
#include "lobby/home/LobbyHeaders.h"
#include "lobby/home/PlayButtons.h"
#include "lobby/home/Shortcuts.h"
#include "lobby/tiles/LobbyTiles.h"

namespace Devaze::Game {

/// The first tab: the lobby, with the shortcuts and the play button under it. The members are in drawing order.
class HomePage {
public:
    HomePage(LobbyRoot& app, Node& page);

    /// Shows the level of the lobby that the player is on, with the data now held. `rewards` may be null.
    void Update(const RewardsDto* rewards);
    void UpdateSocialDots(const SocialNews& news) const;
    void Tick();

    CardRow Row;
    TierCards Cards;
    Halls Rooms;

private:
    bool InHall() const;
    int CardCount() const;
    void UpdateLobby();

    const LobbyState& _lobby;
    GameTabs _gameTabs;
    LobbyTiles _tiles;
    CasinoPane _casinoHome;
    LobbyHeaders _headers;
    Shortcuts _shortcuts;
    PlayButtons _play;
};

/// The drifting suits behind the menu, and "COMO JOGAR" in its header.
void BuildInicioExtras(LobbyRoot& app, const Page& menu);

}  // namespace Devaze::Game
