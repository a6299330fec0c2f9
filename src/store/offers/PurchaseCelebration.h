#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class PurchaseCelebration : public OverlayOf<StoreRoot> {
public:
    explicit PurchaseCelebration(StoreRoot& app)
        : OverlayOf(app, "PurchaseCelebration", "PurchaseCelebration", Lux::GoldLight) {}
    void Show(int /*chips*/, bool /*pass*/) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
