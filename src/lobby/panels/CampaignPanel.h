#pragma once

#include "lobby/LobbyRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class CampaignPanel : public OverlayOf<LobbyRoot> {
public:
    explicit CampaignPanel(LobbyRoot& app) : OverlayOf(app, "CampaignPanel", "CampaignPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
