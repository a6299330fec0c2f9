#pragma once

#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class BlockedPanel : public OverlayOf<SocialRoot> {
public:
    explicit BlockedPanel(SocialRoot& app) : OverlayOf(app, "BlockedPanel", "BlockedPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
