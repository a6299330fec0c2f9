#pragma once

#include "social/SocialRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class PlayerCardPanel : public OverlayOf<SocialRoot> {
public:
    explicit PlayerCardPanel(SocialRoot& app) : OverlayOf(app, "PlayerCardPanel", "PlayerCardPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
