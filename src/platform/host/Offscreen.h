#pragma once

#include "platform/host/GlWindow.h"

namespace Devaze::Platform {

/// Takes pictures with the real renderer and no display. Making one throws an `Error` when there is no GL.
class Offscreen {
public:
    /// What the live layers show, at the screen's size and with all text at rest.
    Bitmap Capture();
    Bitmap Capture(const DrawList& list) { return _window.Use().Capture(list); }

    int TextureCount() { return _window.Use().TextureCount(); }

private:
    GlWindow _window;
};

}  // namespace Devaze::Platform
