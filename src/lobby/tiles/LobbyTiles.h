#pragma once

#include <deque>

#include "lobby/LobbyRoot.h"
#include "lobby/tiles/LobbyTile.h"

namespace Devaze::Game {

/// What waits to be collected behind the social tiles.
struct SocialNews {
    int missionsReady = 0;
    bool newAchievements = false;
    bool albumNew = false;
};

/// The four games' grids of tiles, and the three sub-pages.
class LobbyTiles {
public:
    LobbyTiles(LobbyRoot& app, Node& page);

    void ApplyLobbyVisibility(const LobbyState& lobby) const;

    // TileStatus.cpp
    void UpdateLobbyTiles(const LobbyState& lobby) const;
    void UpdateSocialDots(const SocialNews& news) const;

private:
    static constexpr const char* kOpenTile = "ABRIR ›";

    LobbyTile* AddTile(Node& parent, LobbyTile::Look look, std::function<void()> onClick);
    /// A tap that opens that category.
    std::function<void()> Opens(LobbyCat category) const;

    void BuildPokerGrid(Node& grid);
    void BuildTournamentsPage(Node& page);
    void BuildModesPage(Node& page);
    void BuildBlackjackGrid(Node& grid);
    void BuildSocialPage(Node& page);

    // CardGameGrids.cpp
    void BuildTrucoGrid(Node& grid);
    void BuildCoringaGrid(Node& grid);

    LobbyRoot& _app;
    /// By game, and by sub-page.
    std::array<Ref<Node>, 4> _lobbyGrid;
    std::array<Ref<Node>, 3> _subPages;

    HeroTile _tHold;
    HeroTile _tBjMesas;
    /// Owns every ordinary tile. Those with live lines are named below.
    std::deque<LobbyTile> _tiles;
    LobbyTile* _tTorneios = nullptr;
    LobbyTile* _tModos = nullptr;
    LobbyTile* _tSitGo = nullptr;
    LobbyTile* _tSpin = nullptr;
    LobbyTile* _tEspeciais = nullptr;
    LobbyTile* _tFreeroll = nullptr;
    LobbyTile* _tDiario = nullptr;
    LobbyTile* _tCampanha = nullptr;
    LobbyTile* _tBjTorneios = nullptr;
    LobbyTile* _tBjElim = nullptr;
    LobbyTile* _sMissions = nullptr;
    LobbyTile* _sAchievements = nullptr;
    LobbyTile* _sAlbum = nullptr;
};

}  // namespace Devaze::Game
