#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The ten chip denominations, from 1 (index 0) to 100K (index 9). Every index is clamped.
namespace Devaze::Game::ChipSet {

inline constexpr std::array<int, 10> Values{1, 5, 25, 100, 500, 1000, 5000, 10000, 50000, 100000};

/// The highest denomination that is not above the amount; 0 for anything below 1.
int Index(int64_t value);
int ClampIndex(int index);

Color ColorOf(int index);
std::string LabelOf(int index);
/// The suit of the denomination's emblem.
int SuitOf(int index);

/// Whether the app has chip pictures, which carry their own value.
bool HasArt();

/// The denomination's picture or, without one, the painted chip. Made once.
TexturePtr TextureAt(int index, int size, bool emblem);
Sprite SpriteAt(int index, int size, bool emblem);
Sprite SpriteOfValue(int64_t value, int size, bool emblem);

}  // namespace Devaze::Game::ChipSet
