#pragma once

#include "platform/gfx/Texture.h"
#include "ui/Prelude.h"

/// The pictures of the special offers. Every call paints anew, and the caller keeps what it gets.
namespace Devaze::Game::EventArt {

/// Six hexadecimal digits after any number of "#"; any other text gives the fallback.
Color Hex(std::string_view hex, Color fallback);
/// Red, green and blue multiplied, each kept within 0..1.
Color Mul(Color color, float factor);

/// "ovo", "raio", "fogos", "arvore", "coracao", "abobora" or "mascara"; an empty sprite for any other text.
/// Only the bolt and the fireworks take the accent.
Sprite Symbol(std::string_view symbol, Color accent);
Sprite Briefcase();

/// A nine-sliced panel in a double gold frame, filled from `bottom` up to `top`.
Sprite PanelFrame(Color top, Color bottom);
/// A banner with a notch in its right end.
Sprite Ribbon(Color color);

}  // namespace Devaze::Game::EventArt
