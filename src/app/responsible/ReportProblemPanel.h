#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class ReportProblemPanel : public OverlayOf<AppRoot> {
public:
    explicit ReportProblemPanel(AppRoot& app)
        : OverlayOf(app, "ReportProblemPanel", "ReportProblemPanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
