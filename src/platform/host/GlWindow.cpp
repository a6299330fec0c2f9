#include "platform/host/GlWindow.h"

#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace Devaze::Platform {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to choose, SDL would fall back on a driver that shows nothing. `SDL_VIDEODRIVER` still overrides this.
std::string DisplayDrivers() {
    std::vector<std::string> drivers;
    if (IsSet("DISPLAY")) drivers.emplace_back("x11");
    if (IsSet("WAYLAND_DISPLAY")) drivers.emplace_back("wayland");
    if (drivers.empty() && !IsSet("SDL_VIDEODRIVER")) {
        throw Error("Não há tela para abrir a janela: defina DISPLAY ou WAYLAND_DISPLAY");
    }
    return Text::Join(drivers, ",");
}

Error SdlFailure(const std::string& what) {
    return Error(what + ": " + SDL_GetError());
}

/// Mesa keeps a few blocks in its static variables for good. Unloaded with its last context, it would leave them
/// behind as leaks, so it stays.
void KeepMesaLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& path : libraries) {
        if (path.ends_with("_dri.so") || Text::Contains(path, "_mesa.so"))
            dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    }
}

}  // namespace

GlWindow::Video::Video(bool onDisplay) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, onDisplay ? DisplayDrivers().c_str() : "offscreen");
    // SDL turns SIGINT and SIGTERM into a quit event, which only a window on the display reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, onDisplay ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a driver Mesa would say so at length, ahead of our own one line.
    setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
    setenv("LIBGL_DEBUG", "quiet", /*overwrite=*/0);
    // Mesa 22's software rasteriser has a short cut for a window's plainest tiles, which tints them with garbage.
    setenv("LP_PERF", "no_rast_linear", /*overwrite=*/0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlFailure("Não há tela para abrir a janela");
}

GlWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, int width, int height) : _video(true) {
    Open(title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);
}

GlWindow::GlWindow() : _video(false) {
    Open("", 1, 1, SDL_WINDOW_HIDDEN);
}

GlWindow::~GlWindow() {
    Use();
}

void GlWindow::Open(const std::string& title, int width, int height, uint32_t flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    _window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                flags | SDL_WINDOW_OPENGL),
               SDL_DestroyWindow};
    if (_window) _context = {SDL_GL_CreateContext(Handle()), SDL_GL_DeleteContext};
    if (!_context) throw SdlFailure("O OpenGL ES 3 não está disponível");
    KeepMesaLoaded();
    _renderer = std::make_unique<Renderer>();
}

Renderer& GlWindow::Use() {
    SDL_GL_MakeCurrent(Handle(), _context.get());
    return *_renderer;
}

}  // namespace Devaze::Platform

#if __has_feature(address_sanitizer)
// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer looks for these names
/// libdbus loses a block when SDL asks it for a session bus on a display that has none.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)
#endif
