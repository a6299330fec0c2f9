#pragma once

#include "ui/art/ProcTex.h"

/// What stands in front of the blackjack dealer, and the arm that deals.
namespace Devaze::Game::ProcTex {

/// The chips of the tray's columns, from the left.
inline constexpr std::array<Color, 6> RackColors{{
    {0.82f, 0.20f, 0.17f},
    {0.16f, 0.61f, 0.32f},
    {0.17f, 0.34f, 0.85f},
    {0.16f, 0.18f, 0.27f},
    {0.49f, 0.30f, 0.82f},
    {0.94f, 0.63f, 0.13f},
}};

inline constexpr Color kDealerSkin{0.949f, 0.78f, 0.671f};
inline constexpr Color kDealerShirt{0.985f, 0.988f, 1};
inline constexpr Color kDealerShirtShade{0.62f, 0.67f, 0.82f};

/// The arm's design size, and its shoulder from the top-left corner.
inline constexpr Vec2 kDealerArmSize{146, 44};
inline constexpr Vec2 DealerArmPivot{26, 22};

/// The padded and wooden strip along the dealer's side, designed 34 units high.
TexturePtr BlackjackRail(int width, int height);
/// The brass tray with its stacks, designed 300 × 76.
TexturePtr BlackjackChipRack(int width, int height);
/// The card shoe, designed 230 × 120.
TexturePtr BlackjackShoe(int width, int height);
/// A sleeve and an open hand pointing right, at that many pixels per design unit.
TexturePtr BlackjackDealerArm(float texPerDesign);

}  // namespace Devaze::Game::ProcTex
