#pragma once

#include "platform/core/Event.h"

namespace Devaze::Platform {

class DrawList;

/// One frame, the same in a window and in a test.
namespace Frame {

/// Input, the network and due tasks, `Ticked`, the shown nodes' ticks, routines, the late pass.
void Step();

/// Fills the list from every layer. False, with the list untouched, when nothing changed since the last time.
bool Draw(DrawList& list);

/// The tick of whatever is not a node.
Event<>& Ticked();

}  // namespace Frame

/// What happens to the app as a whole. The host raises these.
namespace Lifecycle {

/// True on regaining the focus.
Event<bool>& FocusChanged();
/// True on pausing (the window was minimised), false on coming back. No frames run in between.
Event<bool>& PauseChanged();
Event<>& Quitting();

/// Asks the host to end the process after this frame.
void RequestQuit();
bool QuitRequested();

}  // namespace Lifecycle
}  // namespace Devaze::Platform
