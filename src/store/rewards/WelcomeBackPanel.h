#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class WelcomeBackPanel : public OverlayOf<StoreRoot> {
public:
    explicit WelcomeBackPanel(StoreRoot& app)
        : OverlayOf(app, "WelcomeBackPanel", "WelcomeBackPanel", Lux::GoldLight) {}
    void Show(const WelcomeBackDto&) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
