#pragma once

#include "store/StoreRoot.h"

namespace Devaze::Game {

/// What one level gives on one track of the pass. A tap claims it, offers the premium pass, or names its item.
class PassCell {
public:
    static constexpr float ColW = 160, CellH = 120;

    struct Prize {
        int level = 0;
        bool milestone = false;
        std::string state;  ///< "ready", "claimed", "paywall" or "locked"
        int chips = 0;
        ItemRefDto item;  ///< none when its kind is empty
    };

    PassCell(StoreRoot& app, Node& column, float top, bool premium);

    void Style(Prize prize);

private:
    bool HasItem() const { return !_prize.item.kind.empty(); }
    Sprite ChipIcon() const;
    void StyleBox();
    void StyleChip();
    void StyleItem(float alpha);
    void OnCell();

    StoreRoot& _app;
    bool _premium;
    Prize _prize;

    Ref<Image> _frame;
    Ref<Button> _bg;
    Ref<Image> _chip;
    Ref<Label> _amount;
    Ref<Label> _state;

    // Shown with an item
    Ref<Image> _chipSmall;
    Ref<Image> _itemBase;
    Ref<Image> _itemIcon;
    Ref<Image> _titlePill;
};

}  // namespace Devaze::Game
