#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class TutorialPanel : public OverlayOf<AppRoot> {
public:
    explicit TutorialPanel(AppRoot& app) : OverlayOf(app, "TutorialPanel", "TutorialPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
