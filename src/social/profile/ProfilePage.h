#pragma once

#include "social/SocialRoot.h"

namespace Devaze::Game {

// Empty slot.
class ProfilePage {
public:
    ProfilePage(SocialRoot&, Node& stage) : Root(Stretch(stage.Add("ProfilePage"))) {}

    void Show(const ProfileDto&, const std::string& /*userId*/) {}
    void ShowItems() {}
    void SetMessage(std::string_view, bool /*error*/) {}
    void SetAchievementsDot(bool) {}

    Ref<Node> Root;
};

}  // namespace Devaze::Game
