/*
 * Builds a card from a body image and two corner indexes, and repaints those same nodes whenever
 * its code changes. `Create` lays the nodes out once and hands over to `Set`, which picks the face
 * or the back and decides whether the indexes show. Suit masks are cached here, while faces come
 * from `ProcTex`.
 */
#include "ui/kit/CardUi.h"

#include "ui/art/ArtCache.h"
#include "ui/art/CardFaces.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/Collection.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game::CardUi {
namespace {

ArtCache<Sprite, int> suits;

/// An index part at its place in the top-left corner, or turned about the card's middle into the opposite one.
template <class Part>
Part& AddToCorner(Node& card, std::string_view name, Vec2 low, Vec2 high, bool turned) {
    Part& part = card.Add<Part>(name);
    // Turning about the card's middle maps low..high to 1 - high..1 - low. The rank's {0.015,
    // 0.8}..{0.235, 0.985} becomes {0.765, 0.015}..{0.985, 0.2}.
    part.Span(turned ? 1.f - high : low, turned ? 1.f - low : high);
    part.SetRotation(turned ? 180 : 0);
    return part;
}

Label& AddRank(Node& card, std::string_view name, bool turned) {
    Label& rank = AddToCorner<Label>(card, name, {0.015f, 0.8f}, {0.235f, 0.985f}, turned);
    return rank.SetFontStyle(FontStyle::Bold).SetAlign(Align::Center).SetBestFit(8, 120).SetWrap().SetTruncate();
}

Image& AddSuit(Node& card, std::string_view name, bool turned) {
    return AddToCorner<Image>(card, name, {0.041f, 0.653f}, {0.211f, 0.775f}, turned);
}

void ShowIndex(Label& rank, Image& suit, std::optional<CardCode> index) {
    rank.SetActive(index.has_value());
    suit.SetActive(index.has_value());
    // A hidden index keeps its old text and sprite, which the next face that needs them
    // overwrites.
    if (!index) return;

    const Color ink = ProcTex::CardInk(index->suit);
    rank.SetText(index->RankLabel()).SetColor(ink);
    suit.SetSprite(SuitSprite(index->suit)).SetColor(ink);
}

}  // namespace

Card Create(Node& parent, std::string_view code, float width) {
    Node& root = PlaceCentered(parent.Add("Card"), {0, 0}, {width, 1.4f * width});
    Card card{.root = root,
              .body = Stretch(root.Add<Image>("Body")),
              .rank = AddRank(root, "Rank", false),
              .suit = AddSuit(root, "Suit", false),
              .rank2 = AddRank(root, "Rank2", true),
              .suit2 = AddSuit(root, "Suit2", true)};
    Set(card, code);
    return card;
}

void Set(Card& card, std::string_view code) {
    card.code = code;
    const auto faceUp = CardCode::Parse(card.code);
    card.body->SetSprite(faceUp ? Face(card.code) : Back());

    // The separate index appears just on faces that `IsArtFace` does not claim. An art face and
    // the back both give nullopt, which hides all four corner nodes.
    const auto index = faceUp && !ProcTex::IsArtFace(card.code) ? faceUp : std::nullopt;
    ShowIndex(card.rank, card.suit, index);
    ShowIndex(card.rank2, card.suit2, index);
}

void PlaceCenter(const Card& card, float x, float y) {
    // Callers count y downwards and node positions count it upwards, hence the sign.
    card.root->SetPosition({x, -y});
}

Sprite Face(std::string_view code) {
    return ProcTex::CardFace(code);
}

Sprite Back() {
    return Collection::CardBackSprite(Collection::CardBack());
}

Sprite SuitSprite(int suit) {
    return suits.Get(suit, [&] { return ProcTex::Suit(suit, 96); });
}

void ClearCache() {
    ProcTex::ClearCardFaces();
    suits.Clear();
}

}  // namespace Devaze::Game::CardUi
