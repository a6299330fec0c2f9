/*
 * Draws one prize of the pass as a cell and turns a tap on it into the action its state allows.
 * The constructor creates all the pieces once; Style saves the prize and then shows, hides and
 * colours them by its state, milestone and item. OnCell reads the same saved prize, so what a tap
 * does matches what is drawn.
 */
#include "store/pass/PassCell.h"

#include <fmt/core.h>

#include "store/StoreStyle.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/IconArt.h"
#include "ui/kit/PaintSoon.h"

namespace Devaze::Game {
namespace {

constexpr StateTints kCellTints{.highlighted{1.1f, 1.1f, 1.1f}, .pressed{0.8f, 0.8f, 0.8f}};
constexpr float kLockedAlpha = 0.55f;
constexpr float kIconHeight = 54;

Vec2 IconSize(std::string_view kind, float aspect) {
    if (kind == "frame") return {60, 60};
    if (kind == "ticket" && aspect < 1.2f) return {64, 64};
    // Full height unless that gets too wide: an aspect of 2 would need 108, so the icon becomes 88
    // by 44. The aspect must be above zero, as it divides the width.
    const float width = std::min(aspect * kIconHeight, 88.f);
    return {width, width / aspect};
}

}  // namespace

PassCell::PassCell(StoreRoot& app, Node& column, float top, bool premium) : _app(app), _premium(premium) {
    // Added before the cell and 3 larger on each side, so only a rim of it shows around the cell.
    _frame = Place(app.Img(column, "Frame", PageStyle::Gold, true), {-3, top - 3, ColW + 6, CellH + 6});
    _bg = Place(column.Add<Button>(premium ? "PremiumCell" : "FreeCell"), {0, top, ColW, CellH});
    _bg->OnClick([this] { OnCell(); });

    _chip = app.Img(_bg, "Chip", kWhite);
    _chipSmall = Place(app.Img(_bg, "ChipSmall", ChipIcon()), {12, 61, 26, 26});
    _itemBase = Place(app.Img(_bg, "ItemBase", kWhite), {57, 8, 46, 46});
    _itemIcon = app.Img(_bg, "ItemIcon", kWhite);
    _titlePill = Place(app.Img(_bg, "TitlePill", Lux::Pill()), {32, 14, 96, 30});
    Stretch(app.T(_titlePill, "Label", 20, Align::Center, Lux::GoldInk, FontStyle::Bold)).SetText("TÍTULO");
    _amount = app.T(_bg, "Amount", 32, Align::Center, PageStyle::Gold, FontStyle::Bold);
    _state = Place(app.T(_bg, "State", 22, Align::Center, kWhite, FontStyle::Bold), {0, 90, ColW, 26});
}

Sprite PassCell::ChipIcon() const {
    return StoreChip(_premium ? 100'000 : 5000);
}

void PassCell::Style(Prize prize) {
    // Saved first, because HasItem and the three steps below read _prize.
    _prize = std::move(prize);
    const bool locked = _prize.state == "locked";

    _frame->SetAlpha(locked ? 0.35f : 0.9f).SetActive(_prize.milestone);
    // With an item, the amount is centred in the space right of 24, making room for the small chip
    // beside it.
    const float amountLeft = HasItem() ? 24 : 0;
    Place(*_amount, {amountLeft, 56, ColW - amountLeft, 36}).SetText(PageStyle::Chips(_prize.chips));
    _chip->SetAlpha(locked ? 0.45f : 1);
    StyleBox();
    StyleChip();
    StyleItem(locked ? kLockedAlpha : 1);
}

void PassCell::StyleBox() {
    using enum Lux::Box;
    const auto paint = [this](Lux::Box box, Color amount, std::string_view state, Color stateColor) {
        // The box takes its opacity from the amount's colour, so the last case below fades both to
        // 0.55 with one value.
        _bg->SetSprite(Lux::BoxSprite(box)).SetAlpha(amount.a);
        _amount->SetColor(amount);
        _state->SetText(state).SetColor(stateColor);
    };
    const std::string& state = _prize.state;
    if (state == "ready") {
        paint(_premium ? ReadyPremium : ReadyFree, Lux::GoldLight, "RESGATAR", Lux::GoldLight);
    } else if (state == "claimed") {
        paint(Claimed, kWhite, "Resgatado", Lux::Mint);
    } else if (state == "paywall") {
        paint(Premium, Lux::GoldLight, "PREMIUM", Lux::Gold);
    } else {
        paint(_premium ? Premium : Free, Lux::GoldLight.WithAlpha(kLockedAlpha),
              "Nível " + std::to_string(_prize.level), kWhite.WithAlpha(0.5f));
    }
    // Only in these two states does a tap claim or buy, so the others show no press effect.
    _bg->SetTints(state == "ready" || state == "paywall" ? kCellTints : StateTints::None());
}

void PassCell::StyleChip() {
    _chip->SetActive(!HasItem());
    const char* chestName = _prize.state == "claimed" ? "bau_aberto_64" : _premium ? "bau_premium_64" : "bau_gratis_64";
    // Only milestones ask for a chest; without its picture the plain chip is used. Both places are
    // centred on x 80.
    if (const Sprite chest = _prize.milestone ? IconArt::Get(chestName) : Sprite()) {
        Place(*_chip, {49, 0, 62, 62}).SetSprite(chest);
    } else {
        Place(*_chip, {58, 10, 44, 44}).SetSprite(ChipIcon());
    }
}

void PassCell::StyleItem(float alpha) {
    const ItemRefDto& item = _prize.item;
    // The painter gets copies of the kind, id and alpha, so it does not depend on _prize still
    // holding this prize when it runs. An 88 by 44 icon lands at y (54 - 44) / 2 + 4 = 9, and one
    // without a picture is hidden.
    PaintSoon::Show(*_itemIcon, Collection::IsIconPainted(item.kind, item.id),
                    [kind = item.kind, id = item.id, alpha](Image& icon) {
                        const auto [sprite, aspect] = Collection::IconOf(kind, id);
                        const Vec2 size = IconSize(kind, aspect);
                        Place(icon, {(ColW - size.x) / 2, (kIconHeight - size.y) / 2 + 4, size.x, size.y});
                        icon.SetSprite(sprite).SetAlpha(alpha).SetActive(static_cast<bool>(sprite));
                    });

    const bool isFrame = item.kind == "frame";
    // A frame is shown around a sample avatar, which lies behind it because the constructor adds
    // it first.
    if (isFrame) _itemBase->SetSprite(Avatars::SpriteOf(Avatars::Seed(5, ""), 96));
    _itemBase->SetAlpha(alpha).SetActive(isFrame);
    _titlePill->SetAlpha(alpha).SetActive(item.kind == "title");
    _chipSmall->SetAlpha(alpha).SetActive(HasItem());
}

void PassCell::OnCell() {
    if (_prize.state == "ready") {
        _app.ClaimPass(_premium ? "premium" : "free", _prize.level);
    } else if (_prize.state == "paywall") {
        // Buys the whole pass, whichever level was tapped.
        _app.BuyPass();
    } else if (HasItem()) {
        _app.ShowToast(fmt::format("Nível {}: {} + {} fichas", _prize.level, StoreRoot::ItemNames({_prize.item}),
                                   PageStyle::Chips(_prize.chips)));
    }
}

}  // namespace Devaze::Game
