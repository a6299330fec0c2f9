#pragma once

#include "lobby/LobbyRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class OmahaPanel : public OverlayOf<LobbyRoot> {
public:
    explicit OmahaPanel(LobbyRoot& app) : OverlayOf(app, "OmahaPanel", "OmahaPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
