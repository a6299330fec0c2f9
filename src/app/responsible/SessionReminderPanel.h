#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class SessionReminderPanel : public OverlayOf<AppRoot> {
public:
    explicit SessionReminderPanel(AppRoot& app)
        : OverlayOf(app, "SessionReminderPanel", "SessionReminderPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
