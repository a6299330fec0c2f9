#pragma once

#include "net/records/ProgressRecords.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// One place of an album page. It starts hidden.
class StickerCell {
public:
    /// Cells are numbered row by row, three to a row.
    StickerCell(const UiKit& app, Node& parent, int index);

    void Show(const StickerDto& sticker) const;
    void Hide() const { _card->Hide(); }

private:
    Ref<Image> _card;
    Ref<Image> _disc;
    Ref<Label> _glyph;
    Ref<Label> _name;
    Ref<Label> _rarity;
    Ref<Label> _state;
    Ref<Label> _count;
};

}  // namespace Devaze::Game
