#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The table cloths. The empty id, and any unknown one, is the classic blue.
namespace Devaze::Game::FeltCatalog {

inline constexpr std::array<std::string_view, 7> Ids{"", "verde", "vinho", "roxo", "grafite", "oceano", "ouro_negro"};

struct FeltColors {
    Color Center;
    Color Edge;
};

FeltColors Colors(std::string_view id);
std::string NameOf(std::string_view id);

/// An oval of the cloth inside its rail.
TexturePtr Preview(std::string_view id, int width, int height);
/// The 256 × 160 preview, made once.
Sprite PreviewSprite(std::string_view id);

void ClearCache();

}  // namespace Devaze::Game::FeltCatalog
