#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class NotificationSettingsPanel : public OverlayOf<AppRoot> {
public:
    explicit NotificationSettingsPanel(AppRoot& app)
        : OverlayOf(app, "NotificationSettingsPanel", "NotificationSettingsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
