#pragma once

#include "store/StoreRoot.h"

namespace Devaze::Game {

// Empty slot.
class PassPage {
public:
    PassPage(StoreRoot&, Node& stage) : Root(Stretch(stage.Add("PassPage"))) {}

    void ShowPass(const PassDto&) {}
    void SetLoading() {}
    void ShowMissions(const MissionsDto&) {}
    void Tick() {}

    Ref<Node> Root;
};

}  // namespace Devaze::Game
