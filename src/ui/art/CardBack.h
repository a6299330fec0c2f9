#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

namespace Devaze::Game::ProcTex {

/// The styles of card back. The empty id is the default one.
inline constexpr std::array<std::string_view, 11> CardBackIds{
    "", "vinho", "esmeralda", "ouro", "preto", "royal", "diamante", "neon", "marmore", "carbono", "aurora"};

/// A framed lattice around a medallion with the four suits. An unknown style gives the default back.
TexturePtr CardBack(int width, int height, std::string_view style);

}  // namespace Devaze::Game::ProcTex
