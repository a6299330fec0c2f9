#pragma once

/// A picture painted from what the server names (a stranger's face, an item's back or frame) costs a millisecond or
/// more, and a reply may name hundreds. A frame paints only a few of them; the rest wait for the next frames.
namespace Devaze::Game::PaintBudget {

/// At the portraits' 96 pixels, some 5 ms of a frame.
inline constexpr int kPerFrame = 4;

/// Whether this frame may still paint such a picture.
bool HasRoom();
/// Counts one painted in this frame.
void Spend();

}  // namespace Devaze::Game::PaintBudget
