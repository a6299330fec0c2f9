#pragma once

#include "platform/widgets/ScrollView.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// A vertical list. Its owner places the rows in `Content` and says how high they come to.
struct ScrollList {
    ScrollList() = default;
    ScrollList(Node& parent, Rect area);

    /// Never less than the view's height.
    void SetHeight(float contentHeight, bool resetScroll) const;
    void Clear() const { Content->DestroyChildren(); }

    Ref<ScrollView> View;
    Ref<Node> Content;
};

}  // namespace Devaze::Game
