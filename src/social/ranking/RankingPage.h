#pragma once

#include "social/SocialRoot.h"

namespace Devaze::Game {

// Empty slot.
class RankingPage {
public:
    RankingPage(SocialRoot&, Node& stage) : Root(Stretch(stage.Add("RankingPage"))) {}

    std::string Board() const { return "chips"; }
    void SetLoading() {}

    Ref<Node> Root;
};

}  // namespace Devaze::Game
