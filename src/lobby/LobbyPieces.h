#pragma once

#include <functional>

#include "ui/kit/UiKit.h"

namespace Devaze::Platform {
class ScrollView;
}

/// What the lobby's tiles, cards and halls are all made of.
namespace Devaze::Game {

/// The window of the row of cards on the stage, and the most cards it holds.
inline constexpr float ViewTop = 236, ViewH = 696;
inline constexpr float CardW = 560, CardGap = 40;
inline constexpr int MaxCards = 20;

inline constexpr int TableArtW = 428, TableArtH = 208;

inline constexpr std::array<Color, 6> TierColors{{{0.10f, 0.64f, 0.46f},
                                                  {0.24f, 0.44f, 0.94f},
                                                  {0.90f, 0.71f, 0.27f},
                                                  {0.82f, 0.21f, 0.32f},
                                                  {0.56f, 0.33f, 0.86f},
                                                  {0.50f, 0.58f, 0.78f}}};

/// By game pill.
inline constexpr std::array<Color, 4> GameColors{
    {Lux::Royal, {0.118f, 0.561f, 0.353f}, {0.80f, 0.30f, 0.22f}, {0.54f, 0.25f, 0.82f}}};

// Pictures, each painted once.

enum class LobbyPiece { Pill, Spot, Inset, Plaque, SeatOn, SeatOff, Pip };

Sprite LobbySprite(LobbyPiece piece);
/// A white mask of suit 0 to 3.
Sprite LobbySuit(int suit);
/// A blue table whose felt leans towards the accent.
Sprite MiniTableSprite(Color accent);
Sprite TierHeaderSprite(Color accent);
/// The face of one of the avatars that every player owns, from 1.
Sprite StockAvatar(int avatar);
/// The tint of the spotlight over a tile or card of that accent.
Color SpotColor(Color accent, float alpha);

// Widgets

/// An empty node that fills its parent.
Node& NewGroup(Node& parent, std::string_view name);
/// A strip that slides sideways.
ScrollView& AddSideScroll(Node& parent, std::string_view name, Rect area, float contentWidth);
/// A picture that is tapped as a whole, with a click.
Button& MakeTileButton(Node& parent, std::string_view name, Sprite sprite, std::function<void()> onClick,
                       float volume = 0.7f);

/// Six seats round a mini table. The faces on them are decoration.
class SeatCircle {
public:
    SeatCircle() = default;
    /// `center` is the table's, from the parent's top-left corner.
    SeatCircle(const UiKit& app, Node& parent, Vec2 center);

    /// Fills the first seats. The same salt gives the same faces.
    void SetSeats(int64_t occupied, int salt) const;

private:
    std::array<Ref<Image>, 6> _seatRing;
    std::array<Ref<Image>, 6> _seatAvatar;
};

/// A figure under its caption, in a recess.
struct StatBox {
    Ref<Label> Caption;
    Ref<Label> Value;
};

/// Box 1 has a gold figure, box 2 a white one.
StatBox BuildStatBox(const UiKit& app, Node& parent, int number, Rect area, int valueSize = 36);

}  // namespace Devaze::Game
