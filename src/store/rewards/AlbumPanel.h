#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

// Empty slot.
class AlbumPanel : public OverlayOf<StoreRoot> {
public:
    explicit AlbumPanel(StoreRoot& app) : OverlayOf(app, "AlbumPanel", "AlbumPanel", Lux::GoldLight) {}
    void Reload() {}

private:
    void OnOpen() override {}
};

}  // namespace Devaze::Game
