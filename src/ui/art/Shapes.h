#pragma once

#include "ui/art/ProcTex.h"

/// The basic shapes that screens use directly.
namespace Devaze::Game::ProcTex {

TexturePtr RoundedRect(int width, int height, float radius, Color fill, Color border, float borderWidth);
/// A bevel from grey at the bottom to white, to be tinted.
TexturePtr RoundedRectGradient(int width, int height, float radius);
/// A clear fill with a border gives a ring.
TexturePtr Circle(int size, Color fill, Color border, float borderWidth);
/// A white mask, to be tinted.
TexturePtr Suit(int suit, int size);
/// A navy panel in a thin gold frame.
TexturePtr PanelFrame(int width, int height, float radius);
/// Dark lines two pixels high, every `period` rows.
TexturePtr Ticks(int width, int height, int period);
/// A rounded square, `inset` pixels in from each side, that glows out to the edge.
TexturePtr SoftGlow(int size, float inset, float radius, Color color);
/// A tournament ticket, 0.62 times as high as wide.
TexturePtr TicketIcon(int size, Color main);

}  // namespace Devaze::Game::ProcTex
