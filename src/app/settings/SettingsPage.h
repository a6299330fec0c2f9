#pragma once

#include "app/AppRoot.h"

namespace Devaze::Game {

// Empty slot.
class SettingsPage {
public:
    SettingsPage(AppRoot&, Node& stage) : Root(Stretch(stage.Add("SettingsPage"))) {}

    void ShowAccount(const std::optional<PokerClient::AccountInfo>&) {}
    void Tick() {}

    Ref<Node> Root;
};

}  // namespace Devaze::Game
