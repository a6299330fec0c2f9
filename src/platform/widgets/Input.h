#pragma once

#include <string_view>

#include "platform/core/Math.h"

namespace Devaze::Platform {

class Node;

enum class Key { Back, Return, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll, Copy, Cut, Paste };

/// The pointer (the mouse, or the first finger) and the keyboard. Points are screen pixels from the bottom left.
namespace Input {

/// Whether it happened in this frame, whatever widget took it.
bool KeyPressed(Key key);
bool PointerPressed();
bool PointerReleased();

Vec2 PointerPosition();
/// The frontmost node that takes taps at a point, or null.
Node* NodeAt(Vec2 point);

/// For the host and for tests: what the player did. It takes effect, in order, at the start of the next frame.
namespace Feed {
void PointerMove(Vec2 point);
void PointerDown(Vec2 point);
void PointerUp(Vec2 point);
/// The pointer left the window or the finger was lifted; a press still held ends without a click.
void PointerGone();
/// Notches; positive y scrolls towards the top.
void Wheel(Vec2 notches);
void KeyDown(Key key, bool shift = false);
void Type(std::string_view text);
}  // namespace Feed

}  // namespace Input
}  // namespace Devaze::Platform
