/*
 * Paces the frames, turns SDL events into input, screen size and lifecycle events, and draws when
 * Frame::Draw reports a change. Each RunFrame waits for its turn, empties the event queue, then
 * steps and draws. Minimising sets _paused, which slows the pace and leaves only the scheduler
 * running until a restore, maximise or focus event clears it.
 */
#include "platform/host/Window.h"

#include <thread>

#include <SDL.h>

#include "platform/core/Clock.h"
#include "platform/core/Scheduler.h"
#include "platform/gfx/Layer.h"
#include "platform/gfx/Screen.h"
#include "platform/host/Frame.h"
#include "platform/host/SdlInput.h"
#include "platform/widgets/Input.h"

namespace Devaze::Platform {
namespace {

constexpr std::chrono::nanoseconds kFrameLength(1'000'000'000 / 60);
constexpr std::chrono::milliseconds kPausedFrameLength(100);
constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;

}  // namespace

Window::Window(const std::string& title, int width, int height) : _gl(title, width, height) {
    SDL_SetWindowMinimumSize(_gl.Handle(), kLeastWidth, kLeastHeight);
    SDL_StartTextInput();
    FitScreen();
}

bool Window::RunFrame(const std::function<void()>& step) {
    WaitForTurn();
    TakeEvents();
    // Checked after the events are taken, so a quit among them stops this very frame before it
    // steps.
    if (Lifecycle::QuitRequested()) return false;
    if (_paused) {
        Scheduler::RunDue();
        return true;
    }

    step();
    if (Frame::Draw(_list)) {
        _gl.Use().Draw(_list);
        SDL_GL_SwapWindow(_gl.Handle());
        ++_framesDrawn;
    }
    return true;
}

void Window::Hide() {
    SDL_HideWindow(_gl.Handle());
}

void Window::WaitForTurn() {
    std::this_thread::sleep_until(_nextTurn);
    const std::chrono::nanoseconds length = _paused ? kPausedFrameLength : kFrameLength;
    // A late frame shortens the next wait, but time lost for longer than a frame is not made up.
    const auto now = std::chrono::steady_clock::now();
    // At 16.7 ms a frame, waking 5 ms late leaves about 11.7 ms until the next turn, while waking
    // 40 ms late starts a full 16.7 ms from now. _nextTurn begins at the clock's epoch, so the
    // first frame does not wait.
    _nextTurn = (now - _nextTurn < length ? _nextTurn : now) + length;
}

void Window::TakeEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Lifecycle::RequestQuit();
        if (event.type == SDL_WINDOWEVENT) OnWindowEvent(event.window);
        FeedInput(event, _gl.Handle());
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return FitScreen();
        case SDL_WINDOWEVENT_EXPOSED: return Layer::Invalidate();
        case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetPaused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return SetFocused(false);
        default: return;
    }
}

void Window::FitScreen() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_gl.Handle(), &width, &height);
    Screen::Set(width, height);
}

void Window::SetPaused(bool paused) {
    // One return can bring both a restore and a focus event; the second finds the state already
    // set and raises nothing.
    if (std::exchange(_paused, paused) == paused) return;
    if (paused) {
        Input::Feed::PointerGone();
    } else {
        // The clock is put right before the event below, so its listeners do not see the time
        // spent minimised.
        Clock::SkipTimeAway();
        Layer::Invalidate();
    }
    Lifecycle::PauseChanged().Raise(paused);
}

void Window::SetFocused(bool focused) {
    // Not every window manager says that a window was restored, but one that has the focus was.
    if (focused) SetPaused(false);
    if (std::exchange(_focused, focused) != focused) Lifecycle::FocusChanged().Raise(focused);
}

}  // namespace Devaze::Platform
