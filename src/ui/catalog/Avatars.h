#pragma once

#include <string_view>

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The players' round portraits: `Avatars::SpriteOf(Avatars::Seed(player.avatar, player.userId), 128)`.
namespace Devaze::Game::Avatars {

/// The avatar numbers run from 1 to this. Each may have a shipped picture.
inline constexpr int Count = 27;
/// The first numbers, which every player owns.
inline constexpr int FreeCount = 12;

/// What every client paints this player from: the chosen avatar number, or without one the user id.
int Seed(int avatar, std::string_view userId);

/// The shipped picture, or else the painted portrait. Made once for each seed and size, so keep to a few sizes. The
/// numbered avatars stay for the process; other players' faces only while they are among the last hundred or so.
TexturePtr Texture(int seed, int size);
Sprite SpriteOf(int seed, int size);
/// Whether `Texture` would paint nothing.
bool IsPainted(int seed, int size);

/// The shipped picture of an avatar number's seed, cut to a circle; null when there is none. Not cached.
TexturePtr LoadImage(int seed, int size);
/// The circle inside the picture's centred square.
TexturePtr CircleCrop(const Bitmap& source, int size);

}  // namespace Devaze::Game::Avatars
