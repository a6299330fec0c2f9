#pragma once

#include "app/AppRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class ResponsiblePanel : public OverlayOf<AppRoot> {
public:
    explicit ResponsiblePanel(AppRoot& app) : OverlayOf(app, "ResponsiblePanel", "ResponsiblePanel", Lux::GoldLight) {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
