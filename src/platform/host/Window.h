#pragma once

#include <chrono>
#include <functional>

#include "platform/host/GlWindow.h"

struct SDL_WindowEvent;

namespace Devaze::Platform {

/// The window and its frame loop. It sets the `Screen`, feeds the `Input` and raises the `Lifecycle` events.
class Window {
public:
    /// Throws an `Error` of one line when there is no display or no GL.
    explicit Window(const std::string& title, int width = 1280, int height = 720);

    /// Waits for the frame's turn, of sixty a second, takes the events, calls `step` and draws what changed. While
    /// the window is minimised only the `Scheduler` runs. False, with nothing stepped, once a quit was asked for.
    bool RunFrame(const std::function<void()>& step);

    bool IsPaused() const { return _paused; }
    int FramesDrawn() const { return _framesDrawn; }
    void Hide();

private:
    void WaitForTurn();
    void TakeEvents();
    void OnWindowEvent(const SDL_WindowEvent& event);
    void FitScreen();
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    GlWindow _gl;
    DrawList _list;
    std::chrono::steady_clock::time_point _nextTurn;
    int _framesDrawn = 0;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace Devaze::Platform
