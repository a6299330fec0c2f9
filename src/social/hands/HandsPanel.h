#pragma once

#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class HandsPanel : public OverlayOf<SocialRoot> {
public:
    explicit HandsPanel(SocialRoot& app) : OverlayOf(app, "HandsPanel", "HandsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
