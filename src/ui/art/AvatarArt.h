#pragma once

#include "ui/art/ProcTex.h"

/// Portraits and the rings around them. Screens get portraits from `Avatars`, which caches them.
namespace Devaze::Game::ProcTex {

struct AvatarLook;

/// The round portrait of a seed: the hand-set look for the first avatar numbers, else the look drawn from the seed.
TexturePtr Avatar(int seed, int size);
TexturePtr Avatar(const AvatarLook& look, int size);

/// The empty id stands for no frame.
inline constexpr std::array<std::string_view, 14> FrameIds{"",     "bronze",  "prata",     "esmeralda", "ouro",
                                                           "rubi", "safira",  "diamante",  "convite",   "neon",
                                                           "jade", "platina", "obsidiana", "album_ouro"};

/// A ring from 0.83 of the radius to the edge. An unknown id gives plain gold.
TexturePtr AvatarFrame(int size, std::string_view id);

}  // namespace Devaze::Game::ProcTex
