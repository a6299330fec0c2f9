/*
 * Builds the two kinds of lobby tile and runs the news dot of the ordinary one. Texts and frames
 * are made at once, while the art waits until its widget is first shown. SetTileDot compares the
 * signature of the news with the one stored in Prefs, and a tap stores the current one through
 * MarkTileSeen, so the dot stays away until a different signature arrives.
 */
#include "lobby/tiles/LobbyTile.h"

#include "lobby/News.h"
#include "platform/core/Prefs.h"
#include "ui/kit/CasinoUi.h"
#include "ui/kit/MenuFx.h"

namespace Devaze::Game {

LobbyTile::LobbyTile(UiKit& app, Node& parent, Look look, std::function<void()> onClick)
    : button(Place(MakeTileButton(parent, "Tile", Lux::Panel(), std::move(onClick)), look.area)) {
    const float width = look.area.width;
    const float height = look.area.height;
    // The handler captures this, so a tile has to stay at the address where it was built.
    button->OnClick([this] { MarkTileSeen(); });

    Place(app.Img(button, "Header", TierHeaderSprite(look.accent)), {6, 6, width - 12, 96});
    suit = Place(app.Img(button, "Suit", LobbySuit(look.suit), kWhite.WithAlpha(0.92f)), {18, 18, 72, 72});
    Label& title = Place(app.T(button, "Name", 34, Align::Left, kWhite), {102, 18, width - 116, 72});
    CasinoUi::WithShadow(title).SetWrap().SetBestFit(22, 34).SetText(look.title);

    // A tile 648 high gets a zone of 446, from 112 down to 558, just above the description at 574.
    Node& zone = Place(button->Add("Art"), {0, 112, width, height - kTextHeight});
    PlaceCentered(app.Img(zone, "Spot", LobbySprite(LobbyPiece::Spot), SpotColor(look.accent, 0.8f)), zone.Size() / 2.f,
                  {std::min(0.9f * width, 460.f), std::min(1.15f * zone.Size().y, 330.f)});
    // The art is moved into the handler because look is gone by the time the tile is first shown.
    MenuFx::WhenFirstShown(zone, [&app, &zone, art = std::move(look.art)] { art(app, zone); });

    desc = Place(app.T(button, "Sub", 20, Align::Center, Lux::Muted), {18, height - 74, width - 36, 30});
    desc->SetBestFit(15, 22).SetText(look.description);
    status = Place(app.T(button, "Value", 23, Align::Center, Lux::Ink), {18, height - 44, width - 36, 36});
    dot = AddDot(app, button, {width - 34, -8, 28, 28});
}

// Any difference from the stored value lights the dot, a lower signature included: after a tap at
// 3, another 3 keeps it off, while 4 or 2 brings it back.
void LobbyTile::SetTileDot(std::string_view key, int signature) {
    _seenKey = "seen_" + std::string(key);
    _sig = signature;
    dot->SetActive(_sig > 0 && Prefs().GetInt(_seenKey) != _sig);
}

// Without news there is nothing to store. This also covers tiles that never had SetTileDot called,
// whose key is still empty.
void LobbyTile::MarkTileSeen() const {
    if (_sig <= 0) return;
    Prefs().SetInt(_seenKey, _sig);
    dot->Hide();
}

HeroTile::HeroTile(const UiKit& app, Node& parent, const Look& look, std::function<void()> onClick) {
    Button& tile = Place(MakeTileButton(parent, "HeroTile", Lux::Panel(true), std::move(onClick)), {80, 268, 522, 648});
    Place(app.Img(tile, "Header", TierHeaderSprite(look.accent)), {6, 6, 510, 120});
    Label& title = Place(app.T(tile, "Name", 52, Align::Center, kWhite), {24, 16, 474, 64});
    CasinoUi::WithShadow(title).SetBestFit(30, 52).SetText(look.title);
    Place(app.T(tile, "Sub", 24, Align::Center, Lux::GoldLight), {24, 80, 474, 32}).SetText(look.subtitle);

    Place(app.Img(tile, "Spot", LobbySprite(LobbyPiece::Spot), SpotColor(look.accent, 0.85f)), {11, 129, 500, 290});
    Image& table = Place(app.Img(tile, "Table", kWhite), {47, 170, TableArtW, TableArtH});
    // Copies the accent, since look may be a temporary that ends with the constructor call.
    MenuFx::WhenFirstShown(table, [&table, accent = look.accent] { table.SetSprite(MiniTableSprite(accent)); });
    seats = SeatCircle(app, tile, {261, 274});

    const StatBox stakes = BuildStatBox(app, tile, 1, {24, 400, 229, 86});
    const StatBox playing = BuildStatBox(app, tile, 2, {269, 400, 229, 86});
    stakes.Caption->SetText("NÍVEIS");
    playing.Caption->SetText("JOGANDO");
    _hero1 = stakes.Value;
    _hero2 = playing.Value;
    _heroLine = Place(app.T(tile, "Sub", 24, Align::Center, Lux::Muted), {24, 500, 474, 36}).SetBestFit(16, 24);

    // Only a picture: the whole tile is the button.
    Image& go = Place(app.Img(tile, "GoButton", Lux::Button(Lux::Metal::Gold)), {40, 548, 442, 84});
    SetDisplay(Stretch(app.T(go, "Label", 36, Align::Center, Lux::GoldInk), {.bottom = 6})).SetText("VER MESAS ›");
}

// Zero stakes is taken as not loaded yet: the count becomes a dash and the given line is dropped,
// but the number of players is still written.
void HeroTile::Show(int stakes, int64_t playing, std::string_view line) const {
    _hero1->SetText(stakes > 0 ? std::to_string(stakes) : "-");
    _hero2->SetText(std::to_string(playing));
    _heroLine->SetText(stakes > 0 ? line : "Carregando as mesas...");
}

}  // namespace Devaze::Game
