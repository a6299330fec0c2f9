#pragma once

#include "ui/kit/Overlay.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

// Empty slot.
class TrucoGuidePanel : public OverlayOf<UiKit> {
public:
    explicit TrucoGuidePanel(UiKit& app) : OverlayOf(app, "TrucoGuidePanel", "TrucoGuidePanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
