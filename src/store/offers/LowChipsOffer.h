#pragma once

#include "store/StoreRoot.h"
#include "ui/kit/Overlay.h"

namespace Devaze::Game {

/// Offers one pack to a player who has run low, and the free rescue chips when those can be claimed.
class LowChipsOffer : public OverlayOf<StoreRoot> {
public:
    explicit LowChipsOffer(StoreRoot& app);

    void Show(const StorePackDto& pack, bool rescue);
    void Tick() override;

private:
    void OnOpen() override {}

    std::vector<Ref<Image>> _chips;
    Ref<Label> _amount;
    Ref<Label> _extra;
    Ref<Label> _price;
    Ref<Label> _note;
    Ref<Button> _rescue;
    StorePackDto _pack;
};

}  // namespace Devaze::Game
