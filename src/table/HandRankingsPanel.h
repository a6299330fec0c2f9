#pragma once

#include "ui/kit/Overlay.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

// Empty slot.
class HandRankingsPanel : public OverlayOf<UiKit> {
public:
    explicit HandRankingsPanel(UiKit& app) : OverlayOf(app, "HandRankingsPanel", "HandRankingsPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
