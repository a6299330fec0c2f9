#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class AchievementsPanel : public OverlayOf<StoreRoot> {
public:
    explicit AchievementsPanel(StoreRoot& app)
        : OverlayOf(app, "AchievementsPanel", "AchievementsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
