#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// Named tints over every denomination of `ChipSet`; a table preset names one.
namespace Devaze::Game::ChipStyles {

bool Has(std::string_view id);

/// The chip painted in that style, made once; for an id that names no style, the plain denomination.
TexturePtr TextureAt(std::string_view id, int index, int size, bool emblem);
Sprite SpriteAt(std::string_view id, int index, int size, bool emblem);

}  // namespace Devaze::Game::ChipStyles
