#pragma once

#include "cardgames/CardGamesRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class TrucoOptionsPanel : public OverlayOf<CardGamesRoot> {
public:
    explicit TrucoOptionsPanel(CardGamesRoot& app)
        : OverlayOf(app, "TrucoOptionsPanel", "TrucoOptionsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
