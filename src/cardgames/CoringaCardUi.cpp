/*
 * Draws a Coringa card from layered images and labels. Create() makes the plate and lets
 * CardLayers add either the back or the front: field, diamond, centre mark, then the corner index
 * twice. Lengths are fractions of the card's width, so one set of numbers serves cards of any
 * size. The card's kind k selects the marks, and c selects the colour.
 */
#include "cardgames/CoringaCardUi.h"

#include "net/records/CoringaRecords.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game::CoringaCardUi {
namespace {

constexpr float kHeightPerWidth = 1.45f;
constexpr Color kBackField{0.14f, 0.28f, 0.68f};
constexpr Color kBackDiamond{0.07f, 0.15f, 0.42f};

template <class T>
T& Center(T& node, Vec2 offset, Vec2 size) {
    node.Pin(Anchor::Center, offset, size);
    return node;
}

/// Adds the layers of a card to a node of its size. Lengths are in card widths, from the centre with y upwards.
class CardLayers {
public:
    CardLayers(UiKit& app, Node& node, float width) : _app(app), _node(node), _width(width) {}

    void Back() const {
        Field(kBackField, kBackDiamond, GoldRim);
        Write("C", 0.4f, 0.5f, GoldRim);
    }

    void Front(const CoringaCardDto& card) const {
        // Keeps the index inside the palettes even when c is out of range, as Main and Dark are
        // read without a further check.
        const int color = Clamp(card.c, 0, Count(Main) - 1);
        Field(IsWild(card) ? WildBg : Main[color], Cream, IsWild(card) ? GoldRim : Main[color]);
        CentreMark(card, Dark[color]);
        Corner(card);

        // A child of the same size, turned half round, repeats the corner: what stands at (-0.325,
        // 0.525) shows at (0.325, -0.525). Only the corner goes into it, so the centre isn't drawn
        // twice.
        Node& turned = Center(_node.Add("CantoBaixo"), {0, 0}, _node.Size());
        turned.SetRotation(180);
        CardLayers(_app, turned, _width).Corner(card);
    }

private:
    void Field(Color field, Color diamond, Color ring) const {
        const Vec2 diamondSize{0.7f * _width};
        Stretch(_app.Img(_node, "Fundo", Face(), field), Insets::All(0.055f * _width));
        Center(_app.Img(_node, "Losango", Diamond(), diamond), {0, 0}, diamondSize);
        Center(_app.Img(_node, "Filete", DiamondRing(), ring), {0, 0}, diamondSize);
    }

    void CentreMark(const CoringaCardDto& card, Color ink) const {
        if (card.k == "n") Write(std::to_string(card.v), 0.46f, 0.6f, ink);
        if (card.k == "d2") Write("+2", 0.3f, 0.6f, ink);
        if (card.k == "skip") Mark(kSkipGlyph, 0.44f, ink);
        if (card.k == "rev") Mark(kReverseGlyph, 0.44f, ink);
        if (card.k == "wild") Mark(kWildGlyph, 0.46f, kWhite);
        // Two marks share the centre here, so the glyph is smaller and moves up to leave room for
        // the "+4" below.
        if (card.k == "w4") {
            Mark(kWildGlyph, 0.3f, kWhite, {0, 0.075f});
            Write("+4", 0.17f, 0.5f, WildBg, {0, -0.13f});
        }
    }

    void Corner(const CoringaCardDto& card) const {
        // The height is 1.45 / 2 - 0.2 = 0.525, which puts the index 0.2 below the top edge and
        // 0.175 from the left one.
        constexpr Vec2 kIndex{-0.325f, kHeightPerWidth / 2 - 0.2f};
        if (card.k == "n") Write(std::to_string(card.v), 0.22f, 0.3f, kWhite, kIndex);
        if (card.k == "d2") Write("+2", 0.18f, 0.3f, kWhite, kIndex);
        if (card.k == "w4") Write("+4", 0.18f, 0.3f, kWhite, kIndex);
        if (card.k == "skip") Mark(kSkipGlyph, 0.19f, kWhite, kIndex);
        if (card.k == "rev") Mark(kReverseGlyph, 0.19f, kWhite, kIndex);
        if (card.k == "wild") Mark(kWildGlyph, 0.17f, kWhite, kIndex);

        // Tests the raw c, not the clamped one, so a card with an unknown colour gets no colour
        // mark.
        const bool hasColor = !IsWild(card) && ItemAt(Main, card.c);
        // The colour's number is also the number of its glyph, so the two sets must keep the same
        // order.
        if (hasColor) Mark(card.c, 0.13f, kWhite.WithAlpha(0.95f), kIndex - Vec2{0, 0.2f});
    }

    void Mark(int glyph, float size, Color color, Vec2 at = {}) const {
        Glyph(_app, _node, glyph, color, at * _width, size * _width);
    }

    void Write(std::string_view text, float size, float boxWidth, Color color, Vec2 at = {}) const {
        // Small cards would get unreadable text: at width 20, a size of 0.18 gives 3.6, which is
        // raised to 8.
        const int fontSize = std::max(RoundToInt(size * _width), 8);
        Label& label = SetDisplay(_app.T(_node, "Num", fontSize, Align::Center, color, FontStyle::Bold), fontSize);
        Center(label, at * _width, Vec2{boxWidth, 1.4f * size} * _width).SetText(text);
    }

    UiKit& _app;
    Node& _node;
    float _width;
};

}  // namespace

bool IsWild(const CoringaCardDto& card) {
    return card.k == "wild" || card.k == "w4";
}

Image& Create(UiKit& app, Node& parent, const std::optional<CoringaCardDto>& card, float width) {
    Image& plate = PlaceCentered(app.Img(parent, "Carta", Face(), Cream), {0, 0}, {width, kHeightPerWidth * width});
    const CardLayers layers(app, plate, width);
    // A card without a kind is drawn face down, just like no card at all.
    if (card && !card->k.empty()) {
        layers.Front(*card);
    } else {
        layers.Back();
    }
    return plate;
}

Image& Glyph(UiKit& app, Node& parent, int index, Color color, Vec2 offset, float size) {
    return Center(app.Img(parent, "Glyph", Shape(index), color), offset, {size, size});
}

}  // namespace Devaze::Game::CoringaCardUi
