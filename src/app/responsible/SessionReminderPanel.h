#pragma once

#include <functional>

#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// Says how long the player has been playing, and offers to go on or to leave for the menu.
class SessionReminderPanel : public OverlayOf<> {
public:
    SessionReminderPanel(UiKit& app, std::function<void()> exitToMenu);

    /// Does nothing while it is open.
    void Show(int minutes);

private:
    void OnOpen() override {}

    Ref<Label> _body;
};

}  // namespace Devaze::Game
