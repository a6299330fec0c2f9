#pragma once

#include <span>

#include "lobby/LobbyState.h"

namespace Devaze::Game {

/// Where a table stands in its hall.
struct HallSlot {
    Vec2 corner;
    float scale = 1;
    /// The grey that its picture is multiplied by: the back row is darker.
    float tint = 1;
};

/// A part of a table, by its centre and size, as fractions of the table's rectangle.
struct HallPart {
    Vec2 center;
    Vec2 size;
};

/// What sets one kind of hall apart.
struct HallSpec {
    std::string_view name;
    /// The backdrop is "hall" in the folder, and the picture of table i is the prefix followed by i.
    std::string_view folder;
    std::string_view prefix;
    std::string_view hint;
    /// Ends the toast that says how many chips are missing.
    std::string_view shortFor;
    /// A table is recommended while the wallet holds its price this many times.
    int bankroll = 1;

    std::span<const HallSlot> slots;
    /// Of a table's picture at scale 1.
    Vec2 artSize;
    HallPart plaque;
    std::optional<HallPart> seats;
    HallPart lockAt;
};

const HallSpec& SpecOf(HallKind kind);

}  // namespace Devaze::Game
