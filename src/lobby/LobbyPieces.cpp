/*
 * Supplies the lobby's painted sprites and the small widgets built from them. A sprite function
 * looks in its cache and paints on a miss, so repeated calls with the same key share one picture.
 * The widgets place their nodes under the caller's parent: SeatCircle keeps its images and swaps
 * their sprites later, while a stat box hands its two labels back to be filled.
 */
#include "lobby/LobbyPieces.h"

#include "platform/widgets/ScrollView.h"
#include "ui/art/ArtCache.h"
#include "ui/art/LobbyArt.h"
#include "ui/art/LuxArt.h"
#include "ui/art/PokerRoom.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/Avatars.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using AccentKey = std::array<float, 3>;

ArtCache<Sprite, LobbyPiece> Pieces;
ArtCache<Sprite, int> Suits;
ArtCache<Sprite, AccentKey> MiniTables;
// Keyed by red, green and blue alone, so accents that differ only in alpha share a picture. The
// same goes for the mini tables.
ArtCache<Sprite, AccentKey> TierHeaders;

constexpr Color kMiniFelt{0.17f, 0.38f, 0.88f};
constexpr Color kStatCaption{0.9f, 0.76f, 0.44f, 0.92f};
// From the table's centre, clockwise from the upper left, with y growing downwards. SetSeats fills
// them in this order.
constexpr std::array<Vec2, 6> kSeatOffsets{{{-76, -98}, {76, -98}, {208, 0}, {76, 98}, {-76, 98}, {-208, 0}}};

Sprite Paint(LobbyPiece piece) {
    using namespace ProcTex;
    switch (piece) {
        // The second number is the border that NineSlice keeps unstretched, so it has to go with
        // the size and corner painted beside it.
        case LobbyPiece::Pill: return NineSlice(GoldPill(48), 24);
        case LobbyPiece::Spot: return Plain(Spotlight(128, kWhite, 1));
        case LobbyPiece::Inset: return NineSlice(Inset(64, 20), 22);
        case LobbyPiece::Plaque: return NineSlice(Plaque(64, 20), 24);
        case LobbyPiece::SeatOn: return Plain(SeatBadge(80, true));
        case LobbyPiece::SeatOff: return Plain(SeatBadge(80, false));
        case LobbyPiece::Pip: return Plain(Suit(kDiamonds, 48));
    }
    return {};
}

}  // namespace

Sprite LobbySprite(LobbyPiece piece) {
    return Pieces.Get(piece, [&] { return Paint(piece); });
}

Sprite LobbySuit(int suit) {
    return Suits.Get(suit, [&] { return ProcTex::Plain(ProcTex::Suit(suit, 64)); });
}

Sprite MiniTableSprite(Color accent) {
    return MiniTables.Get({accent.r, accent.g, accent.b}, [&] {
        // The felt moves a tenth of the way to the accent: a red of 0.9 turns the felt's 0.17 into
        // 0.243.
        return ProcTex::Plain(ProcTex::MiniTable(TableArtW, TableArtH, Lerp(kMiniFelt, accent, 0.1f)));
    });
}

Sprite TierHeaderSprite(Color accent) {
    return TierHeaders.Get({accent.r, accent.g, accent.b},
                           [&] { return ProcTex::NineSlice(ProcTex::TierHeader(96, 17, accent), 32); });
}

Sprite StockAvatar(int avatar) {
    return Avatars::SpriteOf(Avatars::Seed(avatar, ""), 96);
}

Color SpotColor(Color accent, float alpha) {
    return Lerp(accent, kWhite, 0.15f).WithAlpha(alpha);
}

Node& NewGroup(Node& parent, std::string_view name) {
    return Stretch(parent.Add(name));
}

ScrollView& AddSideScroll(Node& parent, std::string_view name, Rect area, float contentWidth) {
    const ScrollOptions sideways{.axis = ScrollOptions::Axis::Horizontal, .elasticity = 0.08f, .deceleration = 0.12f};
    ScrollView& view = Place(parent.Add<ScrollView>(name, sideways), area);
    // As high as the window, so only the width can exceed it and give something to slide.
    Place(view.Content(), {0, 0, contentWidth, area.height});
    return view;
}

Button& MakeTileButton(Node& parent, std::string_view name, Sprite sprite, std::function<void()> onClick,
                       float volume) {
    Button& button = parent.Add<Button>(name);
    button.SetSprite(std::move(sprite));
    button.SetTints({.highlighted{1.08f, 1.08f, 1.08f}});
    // The sound is a handler of its own, so callers pass just their action and needn't play a
    // click.
    return button.OnClick([volume] { Sfx::Play(Sfx::Kind::Click, volume); }).OnClick(std::move(onClick));
}

SeatCircle::SeatCircle(const UiKit& app, Node& parent, Vec2 center) {
    for (int i = 0; i < Count(kSeatOffsets); ++i) {
        const Vec2 seat = center + kSeatOffsets[i];
        const std::string number = std::to_string(i);
        _seatRing[i] =
            PlaceCentered(app.Img(parent, "SeatRing" + number, LobbySprite(LobbyPiece::SeatOff)), seat, {80, 80});
        // The face is 57 wide in an 80 ring, which leaves 11.5 of the ring visible on each side.
        _seatAvatar[i] = PlaceCentered(app.Img(parent, "Seat" + number, kWhite), seat, {57, 57}).SetKeepAspect();
        _seatAvatar[i]->Hide();
    }
}

void SeatCircle::SetSeats(int64_t occupied, int salt) const {
    for (int i = 0; i < Count(_seatRing); ++i) {
        // With 3 occupied, seats 0 to 2 are taken. Counts above six fill the circle, and zero or
        // less empties it.
        const bool taken = i < occupied;
        _seatRing[i]->SetSprite(LobbySprite(taken ? LobbyPiece::SeatOn : LobbyPiece::SeatOff));
        _seatAvatar[i]->SetActive(taken);
        // The remainder plus 1 keeps the number within 1 to FreeCount for salts from 0 up. Salt 2
        // gives 6, 11 and 16 before the remainder for the first three seats, so neighbours tend to
        // differ.
        if (taken) _seatAvatar[i]->SetSprite(StockAvatar((3 * salt + 5 * i) % Avatars::FreeCount + 1));
    }
}

StatBox BuildStatBox(const UiKit& app, Node& parent, int number, Rect area, int valueSize) {
    // Goes into the node names, so boxes with different numbers can share a parent: box 2 has
    // Stats2, L2 and V2.
    const std::string suffix = std::to_string(number);
    const Color valueColor = number == 1 ? Lux::GoldLight : kWhite;
    Image& box = Place(app.Img(parent, "Stats" + suffix, LobbySprite(LobbyPiece::Inset)), area);
    return {Place(app.T(box, "L" + suffix, 19, Align::Center, kStatCaption, FontStyle::Bold), {0, 9, area.width, 26}),
            Place(app.T(box, "V" + suffix, valueSize, Align::Center, valueColor, FontStyle::Bold),
                  {0, 34, area.width, 46})};
}

}  // namespace Devaze::Game
