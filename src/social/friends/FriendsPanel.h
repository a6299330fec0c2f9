#pragma once

#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class FriendsPanel : public OverlayOf<SocialRoot> {
public:
    explicit FriendsPanel(SocialRoot& app) : OverlayOf(app, "FriendsPanel", "FriendsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
