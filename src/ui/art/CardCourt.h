#pragma once

#include "ui/art/Drawing.h"

namespace Devaze::Game::ProcTex {

/// The framed, double-headed figure of a jack, queen or king, over the paper of a card.
void PaintCourt(Drawing& card, int rank, int suit, Color ink);

}  // namespace Devaze::Game::ProcTex
