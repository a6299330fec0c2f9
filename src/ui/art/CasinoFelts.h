#pragma once

#include "ui/art/ProcTex.h"

/// The half-oval tables that fill the 1920 × 1080 stage behind the casino screens, whatever the texture's size.
/// Lengths are in stage units, with y downwards.
namespace Devaze::Game::ProcTex {

/// The flat table: the lower half of the ellipse centred at (960, `top`), under a dark wall. The line through the bet
/// spots is that ellipse scaled by `spotScale`.
TexturePtr CasinoFelt(int width, int height, float top, float radiusX, float radiusY, float spotScale);

/// The blackjack table in the perspective of `BjTable25D`.
TexturePtr BlackjackFelt25D(int width, int height);

struct EdgeDistance {
    /// Approximate, and positive outside.
    float Distance = 0;
    /// The unit direction in which the distance grows.
    Vec2 Outward{};
};

/// From a stage point to the image of an ellipse of the blackjack table's plane, concentric with the rim.
EdgeDistance BjEdge(Vec2 point, float halfAcross, float halfDepth);

}  // namespace Devaze::Game::ProcTex
