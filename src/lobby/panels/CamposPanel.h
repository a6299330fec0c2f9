#pragma once

#include "lobby/LobbyRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class CamposPanel : public OverlayOf<LobbyRoot> {
public:
    explicit CamposPanel(LobbyRoot& app) : OverlayOf(app, "CamposPanel", "CamposPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
