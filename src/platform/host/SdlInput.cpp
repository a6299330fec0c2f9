#include "platform/host/SdlInput.h"

#include <SDL.h>

#include "platform/gfx/Screen.h"
#include "platform/widgets/Input.h"

namespace Devaze::Platform {
namespace {

struct Binding {
    SDL_Keycode code;
    Key key;
    int modifier = KMOD_NONE;
};

/// The first that matches holds.
constexpr Binding kBindings[] = {
    {SDLK_a, Key::SelectAll, KMOD_CTRL},
    {SDLK_c, Key::Copy, KMOD_CTRL},
    {SDLK_x, Key::Cut, KMOD_CTRL},
    {SDLK_v, Key::Paste, KMOD_CTRL},
    {SDLK_INSERT, Key::Paste, KMOD_SHIFT},
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
};

void FeedKey(const SDL_KeyboardEvent& event) {
    for (const auto& [code, key, modifier] : kBindings) {
        if (code != event.keysym.sym || (modifier != KMOD_NONE && !(event.keysym.mod & modifier))) continue;
        // Held down, Back would close every panel and then quit, and Return would send again and again.
        if (event.repeat && (key == Key::Back || key == Key::Return)) return;
        return Input::Feed::KeyDown(key, event.keysym.mod & KMOD_SHIFT);
    }
}

/// SDL counts from the top, in window units, of which a dense display has fewer than pixels.
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window, &width, &height);
    return {(x + 0.5f) * Screen::Width() / width, (height - y - 0.5f) * Screen::Height() / height};
}

/// SDL reports the first finger as a mouse of its own.
void FeedButton(const SDL_MouseButtonEvent& event, SDL_Window* window) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = ToScreen(window, event.x, event.y);
    if (event.state == SDL_PRESSED) return Input::Feed::PointerDown(point);
    Input::Feed::PointerUp(point);
    if (event.which == SDL_TOUCH_MOUSEID) Input::Feed::PointerGone();
}

}  // namespace

void FeedInput(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Feed::PointerMove(ToScreen(window, event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return FeedButton(event.button, window);
        case SDL_MOUSEWHEEL: return Input::Feed::Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN: return FeedKey(event.key);
        case SDL_TEXTINPUT: return Input::Feed::Type(event.text.text);
        case SDL_WINDOWEVENT:
            // A drag goes on outside the window.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE &&
                !(SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK)) {
                Input::Feed::PointerGone();
            }
            return;
        default: return;
    }
}

}  // namespace Devaze::Platform
