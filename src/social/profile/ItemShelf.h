#pragma once

#include <functional>

#include "net/records/ItemRecords.h"
#include "platform/widgets/ScrollView.h"
#include "root/TabStrip.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The cells of one kind of item on the profile page. What does not fit is reached by scrolling.
class ItemShelf {
public:
    static constexpr int MaxCells = 28;

    /// The kind's items, and how their cells are laid out.
    struct Kind {
        std::string_view id;
        const char* tabName;
        std::vector<ItemViewDto> ItemsDto::* items;
        /// The entry that stands for wearing none.
        const char* defaultName;

        Rect firstCell;  ///< on the stage
        Vec2 step;
        int columns;
        Vec2 iconSize{};  ///< none for titles
        float labelY = 0;
        Rect tag;  ///< in the cell
        int tagFont = 24;
    };

    static const std::array<Kind, 5> Kinds;
    /// The kinds' tabs, one to a kind, above the cells.
    static constexpr TabStrip::Layout Tabs{{780, 150, 204, 76}, 216, 28};

    using Tapped = std::function<void(std::string_view kind, ItemViewDto item)>;

    ItemShelf(const UiKit& app, Node& page, const Kind& kind, Tapped tapped);

    /// Shows the collection as it is now. The avatar is the one chosen on the page, which frames are shown around.
    void Show(int avatar, const std::string& userId);
    void Hide() const { _view->Hide(); }

private:
    struct Slot {
        Ref<Button> root;
        Ref<Image> mark;
        Ref<Image> icon;
        Ref<Image> over;  ///< a frame's ring
        Ref<Image> dim;
        Ref<Label> label;
        Ref<Label> tag;
    };

    bool IsTitles() const { return _kind.id == "title"; }
    /// Within the scrolled content.
    Rect CellArea(int index) const;
    Slot BuildSlot(int index);
    void BuildPicture(Slot& slot) const;
    void LayoutSlot(const Slot& slot, const ItemViewDto& item, bool chosen) const;
    void ShowPicture(const Slot& slot, const ItemViewDto& item, int faceSeed) const;

    const UiKit& _app;
    const Kind& _kind;
    Tapped _tapped;
    Ref<ScrollView> _view;
    /// Kept from one showing to the next, so that a refresh does not swallow a tap.
    std::vector<Slot> _slots;
    std::vector<ItemViewDto> _entries;
};

}  // namespace Devaze::Game
