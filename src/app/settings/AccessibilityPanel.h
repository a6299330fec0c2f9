#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class AccessibilityPanel : public OverlayOf<AppRoot> {
public:
    explicit AccessibilityPanel(AppRoot& app)
        : OverlayOf(app, "AccessibilityPanel", "AccessibilityPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
