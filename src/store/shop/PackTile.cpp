/*
 * Builds the nodes of a pack tile once and refills them for whatever pack it is given. `Show`
 * keeps a copy of the pack, picks a pile of chips by its `stack` and a ribbon by its badge, and
 * sets the texts. The buy button reads that copy when clicked, so it follows the pack shown last.
 */
#include "store/shop/PackTile.h"

#include "platform/core/Text.h"
#include "store/StoreStyle.h"
#include "store/shop/ShopPage.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

/// Chip values; a small pile has no side chips.
struct Pile {
    // 0 means no chips at the sides.
    int side;
    int middle;
    int top;
};

/// By a pack's `stack`, from 1.
constexpr Pile StackChips[] = {{0, 1000, 5000},      {0, 5000, 10'000},         {0, 10'000, 50'000},
                               {0, 50'000, 100'000}, {10'000, 50'000, 100'000}, {50'000, 100'000, 100'000}};

// `corner` and `size` describe the chip's plain square. Art is drawn 1.22 times as large about the
// same centre, so the layout holds with or without it: a 118 chip at x 101 stays centred on 160,
// the middle of the tile.
void PutChip(Image& chip, int value, Vec2 corner, float size, float degrees) {
    const float drawn = ChipSet::HasArt() ? size * 1.22f : size;
    PlaceCentered(chip, corner + size / 2, {drawn, drawn}).SetSprite(StoreChip(value)).SetRotation(degrees);
}

}  // namespace

PackTile::PackTile(StoreRoot& app, Node& parent, Vec2 corner) {
    const auto text = [&](Node& on, std::string_view name, int size, Color color) -> Label& {
        return app.T(on, name, size, Align::Center, color, FontStyle::Bold);
    };
    _box = Place(app.Img(parent, "Pack", kWhite), {corner.x, corner.y, TileW, TileH});
    // By index: 0 and 1 are the side chips, 2 and 3 the middle pair, 4 the top one.
    for (auto& chip : _chips) chip = app.Img(_box, "Chip", kWhite);
    _name = Place(text(_box, "Name", 30, Lux::Ink), {0, 146, TileW, 36});
    _amount = Place(text(_box, "Amount", 46, Lux::GoldLight), {0, 180, TileW, 50});
    _bonusPill = Place(app.Img(_box, "BonusPill", Lux::Pill(), Color::Hex(0x2FB27E)), {70, 232, 180, 28});
    _bonus = Stretch(text(_bonusPill, "Bonus", 19, Color::Hex(0x04281B)));
    // The handler keeps `this`, so a tile must not move in memory after it is built.
    _buy = Place(app.Btn(_box, "Buy", kAmber, 28), {24, 262, 272, 56}).OnClick([this, &app] { app.BuyPack(_pack); });
    _ribbon = Place(app.Img(_box, "Ribbon", Lux::Pill()), {70, -16, 180, 32});
    _badge = Stretch(text(_ribbon, "Badge", 18, Lux::GoldInk));
}

void PackTile::Show(const StorePackDto* pack) {
    _box->SetActive(pack != nullptr);
    // The old `_pack` stays, but its button is hidden along with the box.
    if (!pack) return;

    _pack = *pack;
    SetChips(pack->stack);
    SetBadge(pack->badge);
    _name->SetText(pack->name);
    _amount->SetText(PageStyle::Chips(pack->chips));
    _bonusPill->SetActive(pack->bonusPercent > 0);
    _bonus->SetText("+" + std::to_string(pack->bonusPercent) + "% A MAIS");
    _buy->SetText(ShopPage::Price(*pack));
}

void PackTile::SetChips(int stack) {
    // Stacks count from 1, and those out of range take the nearest pile: 0 gives the first, 9 the
    // sixth.
    const Pile& pile = StackChips[Clamp(stack, 1, Count(StackChips)) - 1];
    _chips[0]->SetActive(pile.side > 0);
    _chips[1]->SetActive(pile.side > 0);
    if (pile.side > 0) {
        PutChip(_chips[0], pile.side, {4, 70}, 76, 18);
        PutChip(_chips[1], pile.side, {240, 70}, 76, -18);
        PutChip(_chips[2], pile.middle, {40, 46}, 92, 9);
        PutChip(_chips[3], pile.middle, {188, 46}, 92, -9);
        PutChip(_chips[4], pile.top, {101, 10}, 118, 0);
    } else {
        // With no side chips the middle pair moves 10 outwards, and the pile sits a little lower.
        PutChip(_chips[2], pile.middle, {30, 52}, 92, 12);
        PutChip(_chips[3], pile.middle, {198, 52}, 92, -12);
        PutChip(_chips[4], pile.top, {101, 14}, 118, 0);
    }
}

void PackTile::SetBadge(const std::string& badge) {
    // A badge with "melhor" in it, in either case, gets the royal ribbon with white text; other
    // badges get the gold ink. An empty one hides the ribbon and gives the plain card.
    const bool isBest = Text::ContainsIgnoreCase(badge, "melhor");
    _box->SetSprite(Lux::PackCard(!badge.empty()));
    _ribbon->SetSprite(isBest ? Lux::Button(Lux::Metal::Royal) : Lux::Pill()).SetActive(!badge.empty());
    _badge->SetText(Text::Upper(badge)).SetColor(isBest ? kWhite : Lux::GoldInk);
}

}  // namespace Devaze::Game
