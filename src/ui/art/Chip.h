#pragma once

#include <optional>

#include "ui/art/ProcTex.h"

namespace Devaze::Game::ProcTex {

inline constexpr int kNoEmblem = -1;

/// A casino chip seen from above. From 96 pixels up it has four suit plaques and, in the middle, the suit's emblem or
/// (with `kNoEmblem`) a plain disc for a value to be written on. The accent is ivory unless one is given.
TexturePtr Chip(int size, Color main, int suit, std::optional<Color> accent = {});

}  // namespace Devaze::Game::ProcTex
