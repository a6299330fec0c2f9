/*
 * Draws suit symbols onto a card: one large pip for an ace, otherwise a layout of small ones.
 * PaintPips looks up the rows for the rank and calls DrawPip for each pip, which blends ink into
 * the card through a suit mask that is built on first use and then shared. The layout is in card
 * units; DrawPip converts to pixels to find its area and back again to sample the mask.
 */
#include "ui/art/CardPips.h"

#include "ui/art/CardCode.h"
#include "ui/art/Shapes.h"

namespace Devaze::Game::ProcTex {
namespace {

constexpr float kPipSize = 0.138f;
constexpr float kSideColumn = 0.125f;
constexpr float kTop = 0.305f;

/// The heights of the pips in both side columns, and in the middle one.
struct PipRows {
    std::vector<float> sides;
    std::vector<float> centre;
};

// A height in `sides` gives two pips and one in `centre` gives one, so a case must add up to its
// rank: seven is 3 * 2 + 1.
PipRows RowsOf(int rank) {
    switch (rank) {
        case 2: return {{}, {kTop, -kTop}};
        case 3: return {{}, {kTop, 0, -kTop}};
        case 4: return {{kTop, -kTop}, {}};
        case 5: return {{kTop, -kTop}, {0}};
        case 6: return {{kTop, 0, -kTop}, {}};
        case 7: return {{kTop, 0, -kTop}, {kTop / 2}};
        case 8: return {{kTop, 0, -kTop}, {kTop / 2, -kTop / 2}};
        case 9: return {{kTop, kTop / 3, -kTop / 3, -kTop}, {0}};
        default: return {{kTop, kTop / 3, -kTop / 3, -kTop}, {2 * kTop / 3, -2 * kTop / 3}};
    }
}

const Bitmap& SuitMask(int suit) {
    // Indexed by suit, so the order must match the values of the suit constants, and `suit` must
    // be 0 to 3.
    static const std::array masks{Suit(kClubs, 128), Suit(kDiamonds, 128), Suit(kHearts, 128), Suit(kSpades, 128)};
    return masks[suit]->Pixels();
}

}  // namespace

void DrawPip(Drawing& card, int suit, Vec2 centre, float size, bool inverted, Color ink) {
    static constexpr Vec2 kSamples[]{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    const Bitmap& mask = SuitMask(suit);
    const auto maskAt = [&](Vec2 pixel) {
        // Dividing by a negative size flips both axes, which makes the half turn; adding 0.5 puts
        // the pip's middle at the middle of the mask.
        const Vec2 at = (ToCardUnits(card, pixel) - centre) / (inverted ? -size : size) + 0.5f;
        return at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1 ? 0 : mask.Sample(at.x, at.y).a;
    };

    // A little over half the side, so that pixels straddling the pip's edge are visited too.
    const float reach = 0.55f * size;
    card.Within(ToCardPixels(card, centre - reach), ToCardPixels(card, centre + reach),
                [&](int x, int y, Color& color) {
                    float coverage = 0;
                    for (const Vec2 sample : kSamples) coverage += 0.25f * maskAt(Vec2(x, y) + sample);
                    color = Lerp(color, ink, coverage).WithAlpha(color.a);
                });
}

void PaintPips(Drawing& card, int rank, int suit, Color ink) {
    if (rank == kAce) return DrawPip(card, suit, {0, 0}, suit == kSpades ? 0.46f : 0.4f, false, ink);

    const auto pip = [&](float x, float y) { DrawPip(card, suit, {x, y}, kPipSize, y < 0, ink); };
    const PipRows rows = RowsOf(rank);
    for (const float y : rows.sides) {
        pip(-kSideColumn, y);
        pip(kSideColumn, y);
    }
    for (const float y : rows.centre) pip(0, y);
}

}  // namespace Devaze::Game::ProcTex
