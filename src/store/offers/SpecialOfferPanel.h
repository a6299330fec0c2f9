#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class SpecialOfferPanel : public OverlayOf<StoreRoot> {
public:
    explicit SpecialOfferPanel(StoreRoot& app)
        : OverlayOf(app, "SpecialOfferPanel", "SpecialOfferPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
