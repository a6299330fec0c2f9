#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

namespace Devaze::Game::CampoCarpetes {

/// The floor carpet that goes with a felt, made once; null for the classic felt and for unknown ones.
TexturePtr For(std::string_view feltId);

}  // namespace Devaze::Game::CampoCarpetes
