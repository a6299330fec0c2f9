#pragma once

#include <functional>

#include "lobby/halls/HallItem.h"
#include "lobby/halls/HallSpec.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// One table or machine in a hall, with its plaque and badges.
class HallTable {
public:
    /// Without `art` it shows a painted mini table.
    HallTable(const UiKit& app, Node& page, const HallSpec& spec, int index, const Sprite& art,
              std::function<void()> onTap);

    void Show(const HallItem& item, bool selected, bool recommended) const;
    void Hide() const { _root->Hide(); }
    void SetGlow(float alpha) const { _glow->SetAlpha(alpha); }

private:
    void BuildPlaque(const UiKit& app, const HallPart& part);
    Image& PlacePart(Image& image, const HallPart& part) const;

    float _tint;
    Ref<Node> _root;
    Ref<Image> _glow;
    Ref<Button> _table;
    Ref<Image> _plaque;
    Ref<Label> _name;
    Ref<Label> _line;
    /// Empty in a hall without seats.
    Ref<Label> _seatsText;
    Ref<Image> _lockBadge;
};

}  // namespace Devaze::Game
