#pragma once

#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class ClubsPanel : public OverlayOf<SocialRoot> {
public:
    explicit ClubsPanel(SocialRoot& app) : OverlayOf(app, "ClubsPanel", "ClubsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
