#pragma once

#include "root/RootContext.h"

namespace Devaze::Game {

/// The six tabs in the menu's header.
class TabBar {
public:
    TabBar(RootContext& app, Node& stage);

    void Select(MenuTab selected) const;

    /// Hidden at first.
    Ref<Image> PassBadge;
    Ref<Image> ShopBadge;

private:
    struct Tab {
        Ref<Label> label;
        Ref<Image> icon;  ///< empty without its art
        Ref<Image> mark;
    };

    void BuildTab(RootContext& app, Node& stage, MenuTab index);

    std::array<Tab, 6> _tabs;
};

}  // namespace Devaze::Game
