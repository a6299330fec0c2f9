#pragma once

#include "lobby/LobbyRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class FreerollPanel : public OverlayOf<LobbyRoot> {
public:
    explicit FreerollPanel(LobbyRoot& app) : OverlayOf(app, "FreerollPanel", "FreerollPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
