/*
 * Makes tile pictures as closures: each factory captures its settings by value, and nothing is
 * drawn until the result is called with an art zone. Positions are taken from the centre of that
 * zone, so one piece of art can serve zones of different sizes. The fans share FromMiddle for
 * their symmetry, and the small icons share SocialIcon for their size.
 */
#include "lobby/tiles/TileArt.h"

#include "cardgames/CoringaCardUi.h"
#include "lobby/LobbyPieces.h"
#include "net/records/CoringaRecords.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/CasinoUi.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

/// How many places a card of a fan lies right of its middle.
float FromMiddle(int index, int count) {
    // Four cards give -1.5, -0.5, 0.5 and 1.5, and three give -1, 0 and 1. The halving is done in
    // float, since integer division would push even hands off centre.
    return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
}

// Shows as many cards as there are players for 2 to 4; any other number also gets the hand of
// four.
std::vector<CoringaCardDto> CoringaSample(int players) {
    const CoringaCardDto seven{"n", 0, 7}, skip{"skip", 1}, wild{"wild", -1}, five{"n", 3, 5};
    if (players == 2) return {seven, five};
    if (players == 3) return {seven, wild, five};
    return {seven, skip, wild, five};
}

Image& SocialIcon(const UiKit& app, Node& zone, Sprite sprite, Color tint = kWhite) {
    // Leaves 4 free above and below, up to a side of 96: a zone 102 high gives an icon of 94.
    const float side = std::min(zone.Size().y - 8, 96.f);
    return PlaceCentered(app.Img(zone, "Icon", std::move(sprite), tint), zone.Size() / 2.f, {side, side})
        .SetKeepAspect();
}

}  // namespace

TileArt ChipCluster(int left, int right, int front) {
    return [values = std::array{left, right, front}](UiKit& app, Node& zone) {
        constexpr std::array<Vec2, 3> kOffsets{{{-0.2f, -0.12f}, {0.2f, -0.12f}, {0, 0.14f}}};
        // The smallest limit sets the scale for offsets and chips alike: a zone of 410 by 446
        // gives min(446, 328, 330) = 328, so each chip is about 210 across.
        const float unit = std::min({zone.Size().y, 0.8f * zone.Size().x, 330.f});
        for (int i = 0; i < Count(values); ++i) {
            Image& chip = app.Img(zone, "Chip" + std::to_string(i), CasinoUi::ChipIcon(values[i]));
            PlaceCentered(chip, zone.Size() / 2.f + unit * kOffsets[i], Vec2(0.64f * unit));
        }
    };
}

TileArt CardFan(std::vector<std::string> codes, Fan fan) {
    return [codes = std::move(codes), fan](UiKit&, Node& zone) {
        const Vec2 center = zone.Size() / 2.f;
        for (int i = 0; i < Count(codes); ++i) {
            const float place = FromMiddle(i, Count(codes));
            const CardUi::Card card = CardUi::Create(zone, codes[i], fan.cardWidth);
            // Outer cards sit lower, by 7% of the card width per place, which bends the row into
            // an arc. In a fan of five cards 108 wide, the outermost drop by about 15.
            CardUi::PlaceCenter(card, center.x + place * fan.spread,
                                center.y + std::abs(place) * fan.cardWidth * 0.07f);
            // The sign flips so that the two sides lean opposite ways: with an angleStep of 9, the
            // places -1, 0 and 1 turn by 9, 0 and -9.
            card.root->SetRotation(-place * fan.angleStep);
        }
    };
}

TileArt CoringaFan(int players) {
    return [players](UiKit& app, Node& zone) {
        const std::vector<CoringaCardDto> cards = CoringaSample(players);
        // Closes up as cards are added: 140 for two, 124 for three and 108 for four.
        const float spread = 140 - 16 * static_cast<float>(Count(cards) - 2);
        const Vec2 center = zone.Size() / 2.f;
        for (int i = 0; i < Count(cards); ++i) {
            const float place = FromMiddle(i, Count(cards));
            Image& card = CoringaCardUi::Create(app, zone, cards[i], 150);
            PlaceCentered(card, center + Vec2{spread * place, 8 + 6 * std::abs(place)}, card.Size());
            card.SetRotation(-9 * place);
        }
    };
}

TileArt AvatarIcon(int avatar) {
    return [avatar](UiKit& app, Node& zone) { AddRing(app, SocialIcon(app, zone, StockAvatar(avatar))); };
}

TileArt ChipIcon(int value) {
    return [value](UiKit& app, Node& zone) { SocialIcon(app, zone, CasinoUi::ChipIcon(value)); };
}

TileArt GoldSuitIcon(int suit) {
    return [suit](UiKit& app, Node& zone) { SocialIcon(app, zone, LobbySuit(suit), Lux::Gold); };
}

TileArt SocialArt(std::string icon, TileArt fallback) {
    return [icon = std::move(icon), fallback = std::move(fallback)](UiKit& app, Node& zone) {
        // The icon is looked up when the art is drawn, not when the tile is built, and a missing
        // one leads to the fallback.
        if (const Sprite art = IconArt::Get(icon)) {
            SocialIcon(app, zone, art);
        } else {
            fallback(app, zone);
        }
    };
}

void AddRing(const UiKit& app, Node& picture) {
    Stretch(app.Img(picture, "Ring", app.RingSprite(), Lux::Gold));
}

}  // namespace Devaze::Game
