#pragma once

#include "lobby/LobbyRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class DailyPanel : public OverlayOf<LobbyRoot> {
public:
    explicit DailyPanel(LobbyRoot& app) : OverlayOf(app, "DailyPanel", "DailyPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
