/*
 * Lays out one kind of item as tappable cells in a scrolled view. A row of Kinds supplies the
 * geometry and the member of ItemsDto to read, so the same code serves all five kinds. Show
 * rebuilds the entry list, adds cells if there are too few, then lays out and repaints the cells
 * in use; surplus cells are switched off, not destroyed. Cells and entries are matched by index,
 * and a tap looks up its entry by that index before handing it to the owner's callback. Titles are
 * text alone, while the other kinds have a picture.
 */
#include "social/profile/ItemShelf.h"

#include "platform/core/Text.h"
#include "social/profile/ItemTracks.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/Fitted.h"
#include "ui/kit/PaintSoon.h"

namespace Devaze::Game {
namespace {

constexpr float kLabelOverhang = 6;
/// The face under a frame.
constexpr int kFacePixels = 96;
/// From the tabs down to the info line, and to the stage's right edge.
constexpr Rect kGridArea{780 - kLabelOverhang, 236, StageW - 780 + kLabelOverhang, 310};
/// A single row ends under the right end of the last tab, so that a cell cut off there shows that more follow, and
/// none is drawn across the edge of the screen.
constexpr TabStrip::Layout kTabs = ItemShelf::Tabs;
// The fifth tab starts at 780 + 216 * 4 = 1644 and is 204 wide, so the row ends at 1848 and
// kRowArea is 1848 - 774 = 1074 wide.
constexpr float kRowEnd = kTabs.first.x + kTabs.step * (Count(ItemShelf::Kinds) - 1) + kTabs.first.width;
constexpr Rect kRowArea{kGridArea.x, kGridArea.y, kRowEnd - kGridArea.x, kGridArea.height};
// With as many columns as the cell cap a row never wraps: index / 28 stays 0 for the indexes 0 to
// 27. The same value tells ViewArea and the constructor that a kind scrolls sideways.
constexpr int kOneRow = ItemShelf::MaxCells;

const Rect& ViewArea(const ItemShelf::Kind& kind) {
    return kind.columns == kOneRow ? kRowArea : kGridArea;
}

// Built-in entries come first and count as owned. A kind with a defaultName gets one entry with an
// empty id, while avatars get the numbers 1 to FreeCount as ids.
std::vector<ItemViewDto> EntriesOf(const ItemShelf::Kind& kind) {
    std::vector<ItemViewDto> entries;
    if (kind.defaultName) {
        entries.push_back({.name = kind.defaultName, .owned = true});
    } else {
        for (int number = 1; number <= Avatars::FreeCount; ++number) {
            entries.push_back(
                {.id = std::to_string(number), .name = "Avatar " + std::to_string(number), .owned = true});
        }
    }
    if (const auto items = Collection::Items()) std::ranges::copy(*items.*kind.items, std::back_inserter(entries));
    // The cap cuts from the end: one default entry and 30 collected items make 31, and the last
    // three are dropped.
    entries.resize(std::min(Count(entries), ItemShelf::MaxCells));
    return entries;
}

// Show compares the result with the entries' ids, so the avatar's number becomes text, and an
// empty result marks the default entry. A kind not named here falls through to the title.
std::string EquippedOf(std::string_view kind, int avatar) {
    if (kind == "avatar") return std::to_string(avatar);
    if (kind == "frame") return Collection::Frame();
    if (kind == "cardback") return Collection::CardBack();
    return kind == "felt" ? Collection::Felt() : Collection::Title();
}

}  // namespace

// clang-format off
const std::array<ItemShelf::Kind, 5> ItemShelf::Kinds{{
    {"avatar", "AVATARES", &ItemsDto::avatars, nullptr,
     {780, 236, 108, 100}, {118, 102}, 9,       {84, 84},  70,  {0, 72, 108, 26}, 18},
    {"frame", "MOLDURAS", &ItemsDto::frames, "Padrão",
     {780, 246, 124, 190}, {132, 0},   kOneRow, {92, 92},  120, {0, 146, 124, 30}},
    {"cardback", "VERSOS", &ItemsDto::cardbacks, "Clássico",
     {780, 238, 124, 230}, {148, 0},   kOneRow, {92, 128}, 140, {0, 166, 124, 30}},
    {"felt", "FELTROS", &ItemsDto::felts, "Azul Clássico",
     {780, 240, 148, 170}, {154, 0},   kOneRow, {132, 82}, 96,  {0, 122, 148, 30}},
    {"title", "TÍTULOS", &ItemsDto::titles, "Nenhum",
     {780, 238, 258, 52},  {266, 60},  4,       {},        0,   {12, 30, 234, 20}, 15},
}};
// clang-format on

ItemShelf::ItemShelf(const UiKit& app, Node& page, const Kind& kind, Tapped tapped)
    : _app(app), _kind(kind), _tapped(std::move(tapped)) {
    using enum ScrollOptions::Axis;
    _view = Place(page.Add<ScrollView>("Shelf", ScrollOptions{kind.columns == kOneRow ? Horizontal : Vertical}),
                  ViewArea(kind));
    Hide();
}

void ItemShelf::Show(int avatar, const std::string& userId) {
    // The entries are replaced first, because the number of cells, their contents and the taps all
    // depend on them.
    _entries = EntriesOf(_kind);
    while (_slots.size() < _entries.size()) _slots.push_back(BuildSlot(Count(_slots)));

    const std::string equipped = EquippedOf(_kind.id, avatar);
    // Runs over the cells, not the entries: after a shrink from 12 entries to 10, cells 10 and 11
    // find no item and are switched off.
    for (int i = 0; i < Count(_slots); ++i) {
        const ItemViewDto* item = ItemAt(_entries, i);
        _slots[i].root->SetActive(item != nullptr);
        if (!item) continue;
        LayoutSlot(_slots[i], *item, item->id == equipped);
        if (!IsTitles()) ShowPicture(_slots[i], *item, Avatars::Seed(avatar, userId));
    }
    // The last cell and the view's own size decide how far the content reaches. Ten frames end at
    // 6 + 9 * 132 + 124 = 1318, and with the overhang 1324 exceeds the view's 1074, so the row
    // scrolls.
    const Vec2 end = CellArea(Count(_entries) - 1).Max();
    const Rect area = ViewArea(_kind);
    _view->Content().SetSize({std::max(end.x + kLabelOverhang, area.width), std::max(end.y, area.height)});
    _view->Show();
}

// The first cell is given on the stage, so the view's corner is subtracted. Index 10 of the
// avatars, in nine columns, is column 1 of row 1: {6 + 118, 0 + 102} = {124, 102}.
Rect ItemShelf::CellArea(int index) const {
    const Vec2 corner =
        _kind.firstCell.Min() - ViewArea(_kind).Min() + _kind.step * Vec2(index % _kind.columns, index / _kind.columns);
    return {corner.x, corner.y, _kind.firstCell.width, _kind.firstCell.height};
}

ItemShelf::Slot ItemShelf::BuildSlot(int index) {
    Slot slot{.root = Place(_view->Content().Add<Button>("Slot" + std::to_string(index)), CellArea(index))};
    // The handler keeps the index, not the item, so a reused cell reports what it shows now. It
    // also keeps this, so the shelf must not move. The callback takes its item by value, which
    // lets the item survive a Show that replaces _entries during the tap.
    slot.root->OnClick([this, index] { _tapped(_kind.id, _entries.at(index)); }).SetAlpha(0);
    slot.mark = Stretch(_app.Img(slot.root, "Mark", Lux::GoldLight.WithAlpha(IsTitles() ? 0.3f : 0.55f), true));
    if (IsTitles()) {
        slot.label = _app.T(slot.root, "Label", 24, Align::Left, Lux::Ink, FontStyle::Bold);
        Fitted(slot.label, 15, 24);
    } else {
        BuildPicture(slot);
    }
    const Align tagAlign = IsTitles() ? Align::Left : Align::Center;
    slot.tag = Place(_app.T(slot.root, "Tag", _kind.tagFont, tagAlign, Lux::Muted, FontStyle::Bold), _kind.tag)
                   .SetBestFit(12, _kind.tagFont);
    return slot;
}

void ItemShelf::BuildPicture(Slot& slot) const {
    const float width = _kind.firstCell.width;
    const Rect icon{(width - _kind.iconSize.x) / 2, 8, _kind.iconSize.x, _kind.iconSize.y};
    slot.icon = Place(_app.Img(slot.root, "Icon", kWhite), icon);
    // A 92 wide icon leaves 12 of the ring showing on each side.
    slot.over = PlaceCentered(_app.Img(slot.root, "Over", kWhite), icon.Center(), {116, 116});
    slot.dim = Place(_app.Img(slot.root, "Dim", {0.02f, 0.05f, 0.18f, 0.62f}, true), icon);
    slot.label = Place(_app.T(slot.root, "Label", 22, Align::UpperCenter, Lux::Ink, FontStyle::Bold),
                       {-kLabelOverhang, _kind.labelY, width + 2 * kLabelOverhang, 30})
                     .SetBestFit(14, 22);
}

// Sets again whatever may differ in a reused cell. An owned title fills the cell's height; one not
// owned moves up into a 30 high strip, which leaves room for the tag below. Avatars get no name
// here.
void ItemShelf::LayoutSlot(const Slot& slot, const ItemViewDto& item, bool chosen) const {
    slot.mark->SetActive(chosen);
    slot.label->SetAlpha(item.owned ? 1 : 0.5f);
    slot.tag->SetText(item.owned ? "" : ItemTracks::TrackTag(item, IsTitles())).SetColor(ItemTracks::TagColor(item));
    if (IsTitles()) {
        const Rect cell = _kind.firstCell;
        Place(*slot.label, item.owned ? Rect{12, 0, cell.width - 24, cell.height} : Rect{12, 1, cell.width - 24, 30})
            .SetText(item.name);
    } else if (_kind.id != "avatar") {
        slot.label->SetText(Text::Replace(Text::Replace(item.name, "Moldura ", ""), "Verso ", ""));
    }
}

void ItemShelf::ShowPicture(const Slot& slot, const ItemViewDto& item, int faceSeed) const {
    const bool isFrame = _kind.id == "frame";
    const bool ringed = isFrame && !item.id.empty();
    // A frame's cell shows the player's face with the ring on top, so it counts as painted only
    // when both are. The default frame has no ring and depends on the face alone.
    const bool painted =
        isFrame ? Avatars::IsPainted(faceSeed, kFacePixels) && (!ringed || Collection::IsIconPainted("frame", item.id))
                : Collection::IsIconPainted(_kind.id, item.id);
    // A reused cell may still show its former item's ring, so it goes off here and only the
    // callback turns it on.
    slot.over->SetActive(false);
    slot.dim->SetActive(!item.owned);
    // The callback holds copies of the id, the seed and the ring's reference instead of the slot
    // and the item, which a later Show may move or replace.
    PaintSoon::Show(
        *slot.icon, painted, [kind = _kind.id, id = item.id, faceSeed, ringed, over = slot.over](Image& icon) {
            const Sprite picture =
                kind == "frame" ? Avatars::SpriteOf(faceSeed, kFacePixels) : Collection::IconOf(kind, id).sprite;
            icon.SetSprite(picture).SetVisible(picture.texture != nullptr);
            icon.Show();
            if (ringed && over) over->SetSprite(Collection::FrameSprite(id)).Show();
        });
}

}  // namespace Devaze::Game
