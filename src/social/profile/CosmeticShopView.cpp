/*
 * Builds and draws the cosmetic shop: a list on the right, and on the left a preview card with the
 * action button. BuildWidgets runs once. After that BuildTab redraws the balance and the rows,
 * makes sure that something is selected where it can, and passes on to ShowSelected and
 * RefreshAction. RefreshAction also runs alone when only the state of the purchase has changed,
 * which leaves the rows in place. The selection is kept as an id and looked up among the open
 * tab's items each time.
 */
#include "social/profile/CosmeticShopPanel.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/Fitted.h"
#include "ui/kit/PaintSoon.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

// The id is matched with an item's kind. The preview is a rectangle within the preview card, and
// rowIcon is the icon's size in a list row.
struct Kind {
    std::string_view id;
    const char* tabName;
    Rect preview;
    Vec2 rowIcon;
};

// The position here is the tab's index, which _tab holds.
const std::array<Kind, 3> Kinds{{
    {"felt", "FELTROS", {80, 40, 640, 400}, {100, 62}},
    {"cardback", "VERSOS", {250, 30, 300, 420}, {46, 66}},
    {"frame", "MOLDURAS", {240, 50, 320, 320}, {68, 68}},
}};

constexpr float kRowStep = 100;
constexpr Color kConfirmRed{0.86f, 0.3f, 0.3f};

// Picture 1 stands in while the collection is absent or names no equipped avatar.
int OwnAvatar() {
    const auto items = Collection::Items();
    return items && items->equipped.avatar > 0 ? items->equipped.avatar : 1;
}

}  // namespace

void CosmeticShopPanel::BuildWidgets() {
    std::vector<std::string> tabNames;
    tabNames.reserve(Kinds.size());
    for (const Kind& kind : Kinds) tabNames.emplace_back(kind.tabName);
    _tabs = TabStrip(App, Stage, tabNames, {{80, 116, 260, 66}, 272, 30}, [this](int tab) { SetTab(tab); });
    _balance = Place(App.T(Stage, "Amount", 40, Align::Right, Lux::GoldLight), {940, 116, 900, 66});

    _preview = Stretch(Place(App.Card(Stage, "Preview", true), {80, 200, 800, 740}).Add("Item"));
    // Added before _prevMain, so that a frame is drawn over the picture. Both centre on {400,
    // 210}: 270 + 130 and 80 + 130 here, 240 + 160 and 50 + 160 for the frame.
    _prevAvatar = Place(App.Img(_preview, "Avatar", kWhite), {270, 80, 260, 260}).SetKeepAspect();
    _prevMain = App.Img(_preview, "Main", kWhite).SetKeepAspect();
    _itemName = Fitted(Place(App.T(_preview, "Name", 44, Align::Center, Lux::Ink), {30, 460, 740, 64}), 22, 44);
    _itemInfo = Fitted(Place(App.T(_preview, "Sub", 28, Align::Center, Lux::Muted), {30, 528, 740, 80}), 16, 28);
    _action = Place(App.Btn(_preview, "COMPRAR", kAmber, 36), {100, 630, 600, 86}).OnClick([this] { OnAction(); });
    Fitted(_action->Caption(), 16, 36);

    _list = ScrollList(Stage, {920, 200, 920, 740});
    _status = Place(App.T(Stage, "Status", 30, Align::Center, Lux::Muted), {940, 500, 900, 60});
    // The widgets above were added after the button and could cover it.
    CloseButton->BringToFront();
}

std::vector<CosmeticDto> CosmeticShopPanel::ItemsOfTab() const {
    std::vector<CosmeticDto> items;
    if (!_data) return items;
    std::ranges::copy_if(_data->items, std::back_inserter(items),
                         [this](const CosmeticDto& item) { return item.kind == Kinds[_tab].id; });
    const auto shown = ShownRows::Of(items);
    // Copied into a vector of its own, so the result does not depend on the local items.
    return {shown.begin(), shown.end()};
}

std::optional<CosmeticDto> CosmeticShopPanel::Selected() const {
    const std::vector<CosmeticDto> items = ItemsOfTab();
    // Finds nothing when no id is selected or when the id is not in the open tab.
    const CosmeticDto* item = FindBy(items, &CosmeticDto::id, _selected);
    return item ? std::optional(*item) : std::nullopt;
}

void CosmeticShopPanel::BuildTab() {
    // Load and Follow call this after a wait, in which the panel may have been closed or the data
    // dropped.
    if (!IsOpen() || !_data) return;
    _balance->SetText(PageStyle::Chips(_data->chips) + " fichas");

    const std::vector<CosmeticDto> items = ItemsOfTab();
    // Prefers the first item not yet owned: with two owned items followed by one for sale, the
    // third is selected. If all are owned, it takes the first. An empty tab selects nothing, and
    // ShowSelected hides the preview.
    if (!Selected() && !items.empty()) {
        const CosmeticDto* forSale = FindBy(items, &CosmeticDto::owned, false);
        _selected = forSale ? forSale->id : items.front().id;
    }
    _list.Clear();
    // Rows are 92 high and 100 apart, which leaves a gap of 8.
    for (int i = 0; i < Count(items); ++i) BuildRow(items[i], kRowStep * i);
    _list.SetHeight(kRowStep * Count(items), true);
    _status->SetText(items.empty() ? "Nada nesta aba por enquanto" : "");
    ShowSelected();
}

void CosmeticShopPanel::BuildRow(const CosmeticDto& item, float y) {
    Button& row = Place(_list.Content->Add<Button>("Row"), {0, y, 920, 92});
    row.SetSprite(Lux::Panel(item.id == _selected));
    // The handler holds a copy of the id because item belongs to BuildTab's local list. Select
    // takes another copy, as its rebuild clears the list with this very button in it.
    row.OnClick([this, id = item.id] {
        Sfx::Play(Sfx::Kind::Click, 0.7f);
        Select(id);
    });
    Image& icon = PlaceCentered(App.Img(row, "Icon", Sprite()), {70, 46}, Kinds[_tab].rowIcon).SetKeepAspect();
    // The row starts with an empty sprite. IconOf is called only in the callback, so PaintSoon
    // decides when that work happens; the callback owns its kind and id because it may run after
    // item is gone.
    PaintSoon::Show(icon, Collection::IsIconPainted(item.kind, item.id),
                    [kind = item.kind, id = item.id](Image& shown) {
                        shown.SetSprite(Collection::IconOf(kind, id).sprite).Show();
                    });
    Fitted(Place(App.T(row, "Name", 30, Align::Left, Lux::Ink), {140, 8, 500, 76}), 16, 30)
        .SetText(CleanName(item.name));

    const bool equipped = IsEquipped(item);
    Label& value = Place(App.T(row, "Value", 32, Align::Right, Lux::GoldLight), {650, 16, 250, 60});
    // Being equipped is tested first, so an owned item in use reads "EM USO" and not "SEU".
    if (equipped || item.owned) {
        value.SetText(equipped ? "EM USO" : "SEU").SetColor(Lux::Mint);
    } else {
        value.SetText(PageStyle::Chips(item.price));
    }
}

void CosmeticShopPanel::ShowSelected() {
    const std::optional<CosmeticDto> item = Selected();
    _preview->SetActive(item.has_value());
    if (!item) return;

    // Each kind has its own preview shape, so the image is placed again at every selection.
    Place(*_prevMain, Kinds[_tab].preview).SetSprite(Collection::IconOf(item->kind, item->id).sprite);
    _prevAvatar->SetActive(item->kind == "frame");
    if (item->kind == "frame") _prevAvatar->SetSprite(Avatars::SpriteOf(Avatars::Seed(OwnAvatar(), App.UserId()), 160));
    _itemName->SetText(CleanName(item->name));
    RefreshAction();
}

// Chooses the button's text, colour and state for the selected item. The order of the cases
// matters: price and balance count only for an item that is not owned, and a purchase the balance
// does not cover is shown as such even if it is armed. A selected item implies that _data is set,
// so its chips can be read here.
void CosmeticShopPanel::RefreshAction() {
    const std::optional<CosmeticDto> item = Selected();
    if (!item) return;
    const auto show = [this](std::string_view info, std::string_view label, Color color, bool possible) {
        _itemInfo->SetText(info);
        Lux::Recolor(_action->SetText(label), color);
        // Even a possible action stays disabled while a request runs.
        _action->SetEnabled(possible && !_busy);
    };

    const std::string price = PageStyle::Chips(item->price);
    const std::string priceLine = "Preço: " + price + " fichas.";
    // A price of 5000 with 3200 chips leaves 1800 missing. Zero or less means that the balance is
    // enough, so an exact balance can buy.
    const int64_t missing = int64_t{item->price} - _data->chips;
    if (IsEquipped(*item)) {
        show("Você está usando este item.", "EM USO", kSteel, false);
    } else if (item->owned) {
        show(item->kind == "felt" ? "Seu feltro aparece na sua mesa na próxima partida."
                                  : "Item seu. Toque em USAR para equipar.",
             "USAR", kGreen, true);
    } else if (missing > 0) {
        show(priceLine + " Faltam " + PageStyle::Chips(missing) + ".", "FICHAS INSUFICIENTES", kSteel, false);
    } else if (_purchase.IsArmed(item->id)) {
        show("Toque de novo para confirmar a compra.", "CONFIRMAR (" + price + ")", kConfirmRed, true);
    } else {
        show(priceLine, "COMPRAR (" + price + ")", kAmber, true);
    }
}

}  // namespace Devaze::Game
