#pragma once

#include "store/StoreRoot.h"

namespace Devaze::Game {

// Empty slot.
class ShopPage {
public:
    ShopPage(StoreRoot&, Node& stage) : Root(Stretch(stage.Add("ShopPage"))) {}

    void Show(const RewardsDto&) {}
    void Tick() {}

    Ref<Node> Root;
};

}  // namespace Devaze::Game
