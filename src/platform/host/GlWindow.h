#pragma once

#include <memory>
#include <string>

#include "platform/gfx/Renderer.h"

struct SDL_Window;

namespace Devaze::Platform {

/// An SDL window with its GL context and renderer.
class GlWindow {
public:
    /// A resizable window on the display. Throws an `Error` of one line when there is no display or no GL.
    GlWindow(const std::string& title, int width, int height);
    /// One that is never seen and needs no display. Throws likewise.
    GlWindow();
    ~GlWindow();

    SDL_Window* Handle() const { return _window.get(); }
    /// Makes this window's context the current one.
    Renderer& Use();

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool onDisplay);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void Open(const std::string& title, int width, int height, uint32_t flags);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, nullptr};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, nullptr};
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace Devaze::Platform
