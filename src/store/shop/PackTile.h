#pragma once

#include "store/StoreRoot.h"

namespace Devaze::Game {

/// One chip pack of the shop.
class PackTile {
public:
    static constexpr float TileW = 320, TileH = 320;

    PackTile(StoreRoot& app, Node& parent, Vec2 corner);

    /// Null hides the tile.
    void Show(const StorePackDto* pack);

private:
    void SetChips(int stack);
    void SetBadge(const std::string& badge);

    Ref<Image> _box;
    std::array<Ref<Image>, 5> _chips;
    Ref<Label> _name;
    Ref<Label> _amount;
    Ref<Image> _bonusPill;
    Ref<Label> _bonus;
    Ref<Button> _buy;
    Ref<Image> _ribbon;
    Ref<Label> _badge;
    StorePackDto _pack;
};

}  // namespace Devaze::Game
