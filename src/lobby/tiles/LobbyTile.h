#pragma once

#include "lobby/LobbyPieces.h"
#include "lobby/tiles/TileArt.h"

namespace Devaze::Game {

/// An entry of the lobby: a titled panel with a picture and two lines, tapped as one button.
class LobbyTile {
public:
    struct Look {
        std::string_view title;
        Rect area;
        Color accent;
        int suit = 0;
        /// Drawn when the tile first shows.
        TileArt art;
        std::string_view description;
    };

    /// The part of a tile's height that is not its art zone.
    static constexpr float kTextHeight = 202;

    LobbyTile(UiKit& app, Node& parent, Look look, std::function<void()> onClick);
    LobbyTile(const LobbyTile&) = delete;
    LobbyTile& operator=(const LobbyTile&) = delete;

    /// Shows the dot until the tile is tapped, and again whenever the news has another signature. 0 is no news.
    /// The signature last seen is stored under the key.
    void SetTileDot(std::string_view key, int signature);

    Ref<Button> button;
    Ref<Image> suit;
    Ref<Label> desc;
    Ref<Label> status;
    Ref<Image> dot;

private:
    void MarkTileSeen() const;

    std::string _seenKey;
    int _sig = 0;
};

/// The large tile that leads to a game's cash tables.
class HeroTile {
public:
    struct Look {
        std::string_view title;
        std::string_view subtitle;
        Color accent;
    };

    HeroTile() = default;
    HeroTile(const UiKit& app, Node& parent, const Look& look, std::function<void()> onClick);

    /// With no stakes it says that they are loading, in place of `line`.
    void Show(int stakes, int64_t playing, std::string_view line) const;

    SeatCircle seats;

private:
    Ref<Label> _hero1;
    Ref<Label> _hero2;
    Ref<Label> _heroLine;
};

}  // namespace Devaze::Game
