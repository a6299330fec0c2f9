/*
 * Builds and updates one table or machine of a hall from its spec and a `HallItem`. The
 * constructor sizes the root from the slot, then places the other pieces as fractions of it.
 * `Show` restyles those pieces on each refresh without rebuilding them, and `SetGlow` changes the
 * glow between refreshes. Taps go to the callback, so the selection is kept by the owner.
 */
#include "lobby/halls/HallTable.h"

#include "lobby/LobbyPieces.h"

namespace Devaze::Game {
namespace {

constexpr HallPart kGlowPart{{0.5f, 0.47f}, {1.2f, 1.1f}};
constexpr HallPart kPicturePart{{0.5f, 0.5f}, {1, 1}};
constexpr HallPart kMiniTablePart{{0.5f, 0.45f}, {0.84f, 0.62f}};

constexpr Color kGlow{1, 0.8f, 0.32f, 0.9f};
constexpr Color kShortLine{1, 0.7f, 0.62f};
constexpr int kSmallestText = 12;

/// A condensed label whose size is a share of its parent's height.
Label& AddFigure(const UiKit& app, Node& parent, std::string_view name, float share, Color color) {
    // Reads the parent's height, so the parent must have its size before this is called.
    return SetCondensed(app.T(parent, name, RoundToInt(share * parent.Size().y), Align::Center, color), true, 1.1f);
}

}  // namespace

// `index` must be a valid slot of the spec, since it is not checked here.
HallTable::HallTable(const UiKit& app, Node& page, const HallSpec& spec, int index, const Sprite& art,
                     std::function<void()> onTap)
    : _tint(spec.slots[index].tint) {
    const HallSlot& slot = spec.slots[index];
    const Vec2 size = slot.scale * spec.artSize;
    // Slots give a corner but placement takes a centre, so half the size is added: a 608 x 380
    // table at {48, 520} is centred on {352, 710}.
    _root = PlaceCentered(page.Add("HallTable" + std::to_string(index)), slot.corner + size / 2.f, size);
    _glow = PlacePart(app.Img(_root, "Glow", LobbySprite(LobbyPiece::Spot), kGlow), kGlowPart);

    const Sprite picture = art ? art : MiniTableSprite(TierColors[index % Count(TierColors)]);
    _table = MakeTileButton(_root, "Table", picture, std::move(onTap));
    PlacePart(_table, art ? kPicturePart : kMiniTablePart).SetKeepAspect();

    BuildPlaque(app, spec.plaque);
    // Machines have no seats part, so `_seatsText` stays empty and `Show` has to test it.
    if (spec.seats) {
        Image& capsule = PlacePart(app.Img(_root, "Seats", Lux::Capsule()), *spec.seats);
        _seatsText = Stretch(AddFigure(app, capsule, "N", 0.56f, Lux::Mint));
    }
    _lockBadge = PlacePart(app.Img(_root, "Lock", Lux::Capsule(), {0.05f, 0.07f, 0.14f, 0.88f}), spec.lockAt);
    Stretch(AddFigure(app, _lockBadge, "T", 0.48f, {1, 0.62f, 0.55f})).SetText("SEM FICHAS");
}

void HallTable::BuildPlaque(const UiKit& app, const HallPart& part) {
    _plaque = PlacePart(app.Card(_root, "Plaque"), part);
    const Vec2 size = _plaque->Size();
    // Leaves a margin of 30 on either side. Text may shrink from the label's own size down to
    // `kSmallestText`, so long names stay on the plaque.
    const auto fit = [&](Label& label, float top, float height) -> Label& {
        Place(label, {30, top * size.y, size.x - 60, height * size.y});
        return label.SetWrap().SetTruncate().SetBestFit(kSmallestText, label.FontSize());
    };
    _name = fit(app.T(_plaque, "Name", RoundToInt(0.4f * size.y), Align::Center, Lux::GoldLight), 0.1f, 0.44f);
    _line = fit(AddFigure(app, _plaque, "Line", 0.32f, kWhite), 0.52f, 0.38f);
}

// Works from the root's size, so the root must be placed before any part.
Image& HallTable::PlacePart(Image& image, const HallPart& part) const {
    return PlaceCentered(image, part.center * _root->Size(), part.size * _root->Size());
}

void HallTable::Show(const HallItem& item, bool selected, bool recommended) const {
    _root->Show();
    _root->SetScale(selected ? 1.04f : 1);
    _glow->SetActive(selected || recommended);
    // The recommended table's glow is being pulsed through `SetGlow`, and resetting it here would
    // make it jump at each refresh. The others get the fixed colour back, which also clears an
    // alpha left from when they were recommended.
    if (!recommended) _glow->SetColor(kGlow);

    // Tables out of reach darken on top of their row's tint, with slightly more blue: a tint of
    // 0.8 gives 0.44 for red and green and 0.462 for blue.
    const float dimmed = 0.55f * _tint;
    _table->SetColor(item.can ? Color{_tint, _tint, _tint} : Color{dimmed, dimmed, 1.05f * dimmed});
    _plaque->SetSprite(Lux::Panel(selected));
    _name->SetText(item.name);
    _line->SetText(item.line).SetColor(item.can ? kWhite : kShortLine);
    if (_seatsText) _seatsText->SetText(item.seats).SetColor(item.busy ? Lux::Mint : Lux::Muted);
    _lockBadge->SetActive(!item.can);
}

}  // namespace Devaze::Game
