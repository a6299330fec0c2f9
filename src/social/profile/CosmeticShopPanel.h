#pragma once

#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class CosmeticShopPanel : public OverlayOf<SocialRoot> {
public:
    explicit CosmeticShopPanel(SocialRoot& app)
        : OverlayOf(app, "CosmeticShopPanel", "CosmeticShopPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
