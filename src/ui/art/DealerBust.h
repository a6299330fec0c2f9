#pragma once

#include "ui/art/ProcTex.h"

namespace Devaze::Game::ProcTex {

enum class DealerFace { Neutral, Smile, Sad, Surprised, Blink };

/// The blackjack dealer's head and shoulders on a clear square, in the skin and the shirt of `BlackjackDealerArm`.
TexturePtr BlackjackDealerBust(DealerFace face, int size);

}  // namespace Devaze::Game::ProcTex
