/*
 * Paints the back of a card in one of several colour schemes. `CardBack` first computes each pixel
 * as frame, lattice panel or medallion, then lays the four pips and the corner ornaments over the
 * result. Insets and radii are in pixels and do not grow with the requested size, while the pips
 * are placed and sized in card units.
 */
#include "ui/art/CardBack.h"

#include "ui/art/CardPips.h"
#include "ui/art/Surfaces.h"

namespace Devaze::Game::ProcTex {
namespace {

enum class Lattice { Diagonal, Straight };

// The colours of one back. `frame` also inks the spade, the club and the medallion's inner ring;
// `redPips` has a default, so a row may leave it out.
struct BackStyle {
    Lattice lattice;
    Color ground;
    Color lines;
    Color accent;
    Color medallion;
    Color frame;
    Color redPips = {0.96f, 0.42f, 0.45f};
};

constexpr Color kGold{0.96f, 0.78f, 0.28f};
constexpr Color kPaper{0.97f, 0.97f, 0.98f};

// clang-format off
/// In the order of `CardBackIds`.
constexpr std::array<BackStyle, CardBackIds.size()> kStyles{{
    {Lattice::Diagonal,  // the default
     {0.09, 0.15, 0.43}, {0.20, 0.32, 0.72}, kGold, {0.05, 0.09, 0.30}, kPaper},
    {Lattice::Diagonal,  // vinho
     {0.30, 0.04, 0.10}, {0.58, 0.12, 0.22}, kGold, {0.17, 0.02, 0.06}, {0.97, 0.94, 0.90}},
    {Lattice::Diagonal,  // esmeralda
     {0.03, 0.25, 0.15}, {0.09, 0.52, 0.31}, kGold, {0.02, 0.14, 0.08}, kPaper, {1, 0.55, 0.55}},
    {Lattice::Diagonal,  // ouro
     {0.45, 0.30, 0.07}, {0.86, 0.66, 0.23}, {1, 0.96, 0.72}, {0.27, 0.17, 0.03}, {0.99, 0.96, 0.86}, {1, 0.62, 0.55}},
    {Lattice::Diagonal,  // preto
     {0.04, 0.04, 0.06}, {0.18, 0.19, 0.25}, {0.78, 0.82, 0.92}, {0.02, 0.02, 0.04}, {0.90, 0.90, 0.93}},
    {Lattice::Straight,  // royal
     {0.04, 0.10, 0.45}, {0.24, 0.44, 0.96}, {1, 0.89, 0.55}, {0.02, 0.06, 0.28}, {0.96, 0.86, 0.58}},
    {Lattice::Straight,  // diamante
     {0.08, 0.42, 0.58}, {0.55, 0.90, 1}, kWhite, {0.03, 0.22, 0.34}, {0.96, 0.99, 1}},
    {Lattice::Straight,  // neon
     {0.03, 0.02, 0.10}, {0.10, 0.95, 0.85}, {1, 0.25, 0.85}, {0.01, 0.01, 0.06}, {0.10, 0.08, 0.22}, {1, 0.35, 0.80}},
    {Lattice::Diagonal,  // marmore
     {0.80, 0.80, 0.82}, {0.52, 0.54, 0.60}, {0.78, 0.62, 0.25}, {0.20, 0.21, 0.26}, {0.98, 0.98, 0.97}},
    {Lattice::Straight,  // carbono
     {0.07, 0.07, 0.08}, {0.26, 0.27, 0.30}, {0.90, 0.15, 0.15}, {0.03, 0.03, 0.04}, {0.2, 0.2, 0.22}, {1, 0.3, 0.3}},
    {Lattice::Diagonal,  // aurora
     {0.10, 0.05, 0.38}, {0.20, 0.85, 0.65}, {0.85, 0.60, 1}, {0.05, 0.03, 0.22}, {0.85, 0.95, 1}, {1, 0.60, 0.85}},
}};
// clang-format on

const BackStyle& StyleOf(std::string_view id) {
    // The position of the id picks the row, so both lists must keep the same order. An id added
    // without a row still compiles and gets an empty style.
    const auto found = std::ranges::find(CardBackIds, id);
    return kStyles[found == CardBackIds.end() ? 0 : found - CardBackIds.begin()];
}

// Distance to the nearest multiple of 22, from 0 to 11: 30 lies 8 into its cell and gives 8, 40
// lies 18 in and gives 4. The absolute value is needed because x - y can be negative.
float ToLatticeLine(int pixels) {
    constexpr int kCell = 22;
    const int intoCell = std::abs(pixels) % kCell;
    return std::min(intoCell, kCell - intoCell);
}

/// `depth` is how far the pixel lies inside the panel.
Color Panel(const BackStyle& style, int x, int y, float depth) {
    const bool straight = style.lattice == Lattice::Straight;
    // A diagonal lattice is the straight one measured along x + y and x - y.
    const float across = ToLatticeLine(straight ? x : x + y);
    const float along = ToLatticeLine(straight ? y : x - y);
    const float line = 0.85f * FadeOut(0.7f, 1.5f, std::min(across, along));
    // Both distances are small only near a crossing, so the dots sit where lines meet.
    const float dot = 0.9f * FadeOut(2, 3.2f, Length(across, along));
    const float shadow = 0.45f * FadeOut(5, 11, depth);
    const float rim = FadeOut(0.7f, 1.7f, std::abs(depth - 3.6f));

    const Color lattice = Lerp(Lerp(style.ground, style.lines, line), style.accent, dot);
    // The shadow darkens the panel towards its edge. The rim, centred 3.6 pixels inside, comes
    // after it and so keeps the full accent colour.
    return Lerp(Lerp(lattice, style.ground.Shaded(0.45f), shadow), style.accent, rim);
}

Color WithMedallion(Color under, const BackStyle& style, float radius) {
    // The disc has faded out at 90, so the panel stays as it is from there on.
    if (radius >= 90) return under;
    const Color disc = Lerp(under, style.medallion, FadeOut(86, 90, radius));
    const Color outerRing = Lerp(disc, style.accent, SoftLine(radius - 86, 2.2f));
    return Lerp(outerRing, style.frame, 0.9f * SoftLine(radius - 77, 1.6f));
}

// A ring of radius 8 around a spot. The box reaches 9 pixels from the centre, so a larger ring
// needs a larger box.
void CornerOrnament(Drawing& card, Vec2 centre, Color accent) {
    card.Within(centre - 9.f, centre + 9.f, [&](int x, int y, Color& color) {
        const float radius = Length(x - centre.x, y - centre.y);
        const float ring = SoftLine(radius - 8, 1.2f);
        const float spot = FadeOut(2.5f, 3.6f, radius);
        color = Over(color, accent, 0.9f * std::max(ring, spot));
    });
}

}  // namespace

TexturePtr CardBack(int width, int height, std::string_view style) {
    const BackStyle& look = StyleOf(style);
    const Vec2 middle = Vec2(width, height) / 2.f;

    Drawing card(width, height, [&](int x, int y) {
        // The distance is negative inside the shape; turned round, it grows from 0 at the panel's
        // edge inwards. The panel lies 15 pixels inside the card.
        const float depth = -RoundedSdf(x - 15, y - 15, width - 30, height - 30, 14);
        if (depth <= 0) return look.frame.WithAlpha(Cov(RoundedSdf(x, y, width, height, kCardCornerRadius)));
        return WithMedallion(Panel(look, x, y, depth), look, Length(x - middle.x, y - middle.y));
    });

    // Offsets are pixels from the middle. At 41 the pips stand inside the inner ring, whose radius
    // is 77. Their inks come from the style, not from the deck's suit colours.
    const auto pip = [&](int suit, Vec2 offset, Color ink) {
        DrawPip(card, suit, ToCardUnits(card, middle + offset), 0.145f, false, ink);
    };
    pip(kSpades, {0, 41}, look.frame);
    pip(kHearts, {41, 0}, look.redPips);
    pip(kDiamonds, {0, -41}, look.redPips);
    pip(kClubs, {-41, 0}, look.frame);

    for (const int y : {34, height - 34}) {
        for (const int x : {34, width - 34}) CornerOrnament(card, {x, y}, look.accent);
    }
    return card.ToTexture();
}

}  // namespace Devaze::Game::ProcTex
