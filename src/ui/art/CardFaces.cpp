/*
 * Supplies card faces, from shipped art where it applies and painted otherwise. `CardFace` asks
 * `IsArtFace` first; failing that, `PaintFace` copies a blank card and adds a court figure or
 * pips. Two caches keep art and painted faces apart.
 */
#include "ui/art/CardFaces.h"

#include "ui/Settings.h"
#include "ui/art/ArtCache.h"
#include "ui/art/CardCourt.h"
#include "ui/art/CardPips.h"

namespace Devaze::Game::ProcTex {
namespace {

ArtCache<TexturePtr> ArtFaces;
/// By code and by whether the deck has four colours, so that a face never outlasts the setting it was painted for.
ArtCache<TexturePtr, std::pair<std::string, bool>> CardFaceCache;

TexturePtr ShippedFace(std::string_view code) {
    const std::string name = "Cards/carta_" + std::string(code);
    return ArtFaces.Get(name, [&] { return Texture::Load(name); });
}

Color Paper(int x, int y) {
    const float edge = RoundedSdf(x, y, kCardWidth, kCardHeight, kCardCornerRadius);
    // Brightens from 0.935 to 1 along y, with a grain of at most 0.006 either way.
    const float light = 0.935f + 0.065f * y / kCardHeight + 0.012f * (Hash(x, y) - 0.5f);
    const Color paper{light, 0.995f * light, 0.975f * light};
    const Color edged = edge > -3.2f ? Lerp(paper, {0.62f, 0.62f, 0.67f}, (edge + 3.2f) / 1.6f)
                                     : Lerp(paper, {0.8f, 0.8f, 0.84f}, 0.2f * Sstep(-9, -3.2f, edge));
    return edged.WithAlpha(Cov(edge));
}

TexturePtr PaintFace(char rankCharacter, int suit) {
    // The paper is computed once, on first use, and copied for each face.
    static const Drawing blank(kCardWidth, kCardHeight, Paper);
    const size_t found = kCardRanks.find(rankCharacter);
    // An unknown rank character counts as a ten.
    const int rank = found == std::string_view::npos ? kTen : static_cast<int>(found) + 2;

    Drawing card = blank;
    // The ace, 14, lies above the king and is painted with pips.
    if (rank >= kJack && rank <= kKing) {
        PaintCourt(card, rank, suit, CardInk(suit));
    } else {
        PaintPips(card, rank, suit, CardInk(suit));
    }
    return card.ToTexture();
}

}  // namespace

int CardSuitIndex(char suit) {
    // A failed search gives the largest size_t, which the minimum turns into spades.
    return static_cast<int>(std::min<size_t>(kCardSuits.find(suit), kSpades));
}

Color CardInk(int suit) {
    constexpr Color kBlackInk{0.08f, 0.08f, 0.10f};
    constexpr Color kRedInk{0.80f, 0.10f, 0.13f};
    constexpr Color kGreenInk{0.05f, 0.50f, 0.20f};
    constexpr Color kBlueInk{0.10f, 0.32f, 0.82f};
    switch (suit) {
        case kClubs: return Settings::FourColor() ? kGreenInk : kBlackInk;
        case kDiamonds: return Settings::FourColor() ? kBlueInk : kRedInk;
        case kHearts: return kRedInk;
        default: return kBlackInk;
    }
}

bool CardArt() {
    // The ace of spades stands for the whole set: without it, no art is used.
    return !Settings::FourColor() && ShippedFace("As");
}

bool IsArtFace(std::string_view code) {
    return CardArt() && ShippedFace(code);
}

TexturePtr CardFace(std::string_view code) {
    if (code.size() < 2) return nullptr;
    if (IsArtFace(code)) return ShippedFace(code);
    return CardFaceCache.Get({std::string(code), Settings::FourColor()},
                             [&] { return PaintFace(code[0], CardSuitIndex(code[1])); });
}

void ClearCardFaces() {
    CardFaceCache.Clear();
    ArtFaces.Clear();
}

}  // namespace Devaze::Game::ProcTex
