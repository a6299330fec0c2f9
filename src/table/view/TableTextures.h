#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The pictures of the 3D table: shipped art where there is some, else painted.
struct TableTextures {
    static TableTextures BuildTextures();
    /// The top of the table with that felt. Only the last one painted is kept.
    static TexturePtr TableTop(const std::string& feltId);

    void SetChipStyle(std::string_view style);

    TexturePtr CardBack, Slot, Glow;
    TexturePtr Pill, Bubble, BannerPill, Tag, Ring, Disc;
    TexturePtr Carpet, Spot, Chair;
    /// Null without their art.
    TexturePtr ChairOccupied, ChairHero, DealerButton;
    std::array<TexturePtr, 4> Suits;
    /// By `ChipSet` index.
    std::array<TexturePtr, 10> Chips;
    TexturePtr ChipGold;
};

/// What the picture of the table top covers, across and along the table.
inline constexpr Vec2 kTableTopSize{7.2f, 12.4f};

}  // namespace Devaze::Game
