#pragma once

#include "platform/core/Routine.h"
#include "platform/widgets/Node.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// How a card reaches the place where it has been put.
struct CardFlight {
    Vec2 from{};         ///< a point of the stage, y downwards
    float rotation = 0;  ///< at the start; degrees, counter-clockwise
    float delay = 0;     ///< the card is unseen meanwhile
    float duration = 0;
    float scale = 1;  ///< at the start
    bool sound = false;
    float arc = 0;  ///< how far above the straight line it passes
};

/// Flies a node that was placed by its centre to its present position, rotation and alpha. It ends quietly when the
/// node is destroyed.
Routine Fly(Ref<Node> card, CardFlight flight);

}  // namespace Devaze::Game
