#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class UpdateGate : public OverlayOf<AppRoot> {
public:
    explicit UpdateGate(AppRoot& app) : OverlayOf(app, "UpdateGate", "UpdateGate", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
