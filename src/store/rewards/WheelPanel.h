#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class WheelPanel : public OverlayOf<StoreRoot> {
public:
    explicit WheelPanel(StoreRoot& app) : OverlayOf(app, "WheelPanel", "WheelPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
