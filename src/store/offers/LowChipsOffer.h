#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class LowChipsOffer : public OverlayOf<StoreRoot> {
public:
    explicit LowChipsOffer(StoreRoot& app) : OverlayOf(app, "LowChipsOffer", "LowChipsOffer", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
