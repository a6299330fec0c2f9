#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The optional pictures under "TableArt/". Null means there is none, and the caller paints its own.
namespace Devaze::Game::TableArt {

/// Looked up once per name, a miss included.
TexturePtr Get(std::string_view name, bool repeat = false);
/// The table top for a felt.
TexturePtr Table(std::string_view feltId);
/// Whether the texture came from `Get`.
bool IsArt(const TexturePtr& texture);

}  // namespace Devaze::Game::TableArt
