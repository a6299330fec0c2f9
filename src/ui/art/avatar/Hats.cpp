/*
 * Paints the headgear in _look.hatKind over whatever is already on the canvas, so anything meant
 * to lie under a hat has to be painted earlier. Hat hands the painter itself to one free function
 * per kind, as an InkCanvas, along with the colours that kind needs. Brimmed hats put their brim
 * down first and share StiffTop for the part above; cloth ones start with SoftTop. Bands, cuffs
 * and jewels follow, because each stroke covers the last.
 */
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {

using namespace Sdf;

namespace {

using Painter = AvatarPainter;

constexpr Color kGoldShade = Hex(0xD9971A);
constexpr Color kRuby = Hex(0xE23B5A);
constexpr Color kSapphire = Hex(0x3C86E0);
constexpr Color kHeadphonePlastic = Hex(0x2B2D3A);
constexpr Color kHeadphoneLight = Hex(0x33E6FF);

/// The part of a brimmed hat above its brim.
void StiffTop(InkCanvas& canvas, Box top, Color felt) {
    canvas.Ink(top, felt);
    canvas.Crescent(top, Moved(top, -0.06f, -0.04f), Painter::Shadow(felt), 0.9f);
}

/// Cloth that follows the skull, as far as the cut leaves it.
void SoftTop(InkCanvas& canvas, Ellipse dome, Shape auto cut, Color cloth) {
    // The outline also runs along the cut, so a hat that should not show it has to cover that edge
    // afterwards.
    canvas.Ink(dome & cut, cloth);
    canvas.Crescent(dome & cut, Painter::Lit(dome) & cut, Painter::Shadow(cloth), 0.9f);
}

void CowboyHat(InkCanvas& canvas, Color felt) {
    // Blending the bar with the flat ellipse gives the brim a single outline, with no line where
    // they meet.
    canvas.Ink(SMin(Seg{-0.76f, 0.56f, 0.76f, 0.56f, 0.07f}, Ellipse{0, 0.5f, 0.8f, 0.13f}, 0.05f), felt);
    for (const float side : Painter::kSides) canvas.Ink(Seg{0.74f * side, 0.55f, 0.8f * side, 0.64f, 0.045f}, felt);
    StiffTop(canvas, {0, 0.78f, 0.3f, 0.22f, 0.12f}, felt);
    canvas.Fill(Seg{0, 0.95f, 0, 0.78f, 0.014f}, Painter::Shadow(felt));             // crease
    // As wide as the top and filled without an outline, so the band lies flush with the felt's
    // sides.
    canvas.Fill(Box{0, 0.6f, 0.3f, 0.04f, 0.02f}, Lerp(felt, Painter::InkC, 0.5f));  // band
    canvas.Fill(Disc{0, 0.6f, 0.035f}, Painter::kGold);
}

void Fedora(InkCanvas& canvas, Color felt) {
    canvas.Ink(Ellipse{0, 0.5f, 0.68f, 0.11f}, felt);
    StiffTop(canvas, {0, 0.72f, 0.31f, 0.23f, 0.13f}, felt);
    canvas.Fill(Seg{-0.1f, 0.9f, 0.1f, 0.88f, 0.02f}, Painter::Shadow(felt));  // crease
    canvas.Fill(Box{0, 0.57f, 0.31f, 0.05f, 0.02f}, Painter::InkC);            // band
}

void TopHat(InkCanvas& canvas, Color felt, Color band) {
    canvas.Ink(Ellipse{0, 0.55f, 0.6f, 0.1f}, felt);
    // Reaches up to 0.82 + 0.27 = 1.09, past the picture's edge at 1, so the hat's upper end is
    // cropped.
    StiffTop(canvas, {0, 0.82f, 0.3f, 0.27f, 0.05f}, felt);
    canvas.Fill(Box{0, 0.62f, 0.3f, 0.055f, 0.02f}, band);
    canvas.Fill(Seg{-0.2f, 0.85f, -0.2f, 1, 0.014f}, kWhite, 0.25f);
}

void Beanie(InkCanvas& canvas, Color wool) {
    SoftTop(canvas, {0, 0.38f, 0.49f, 0.44f}, Above{0.3f}, wool);
    // The cuff spans 0.235 to 0.385 and so hides the wool's cut at 0.3 together with the outline
    // below it.
    canvas.Ink(Box{0, 0.31f, 0.5f, 0.075f, 0.04f}, Painter::Lightened(wool, 0.18f));  // cuff
    for (const float rib : {-0.4f, -0.24f, -0.08f, 0.08f, 0.24f, 0.4f}) {
        canvas.Fill(Seg{rib, 0.25f, rib, 0.37f, 0.012f}, Painter::Shadow(wool), 0.8f);
    }
    canvas.Ink(Disc{0, 0.86f, 0.1f}, Painter::Lightened(wool, 0.4f));  // pom-pom
}

void Cap(InkCanvas& canvas, Color cloth) {
    SoftTop(canvas, {0, 0.4f, 0.49f, 0.42f}, Above{0.29f}, cloth);
    // Cut at 0.29, the same height as the cloth above, so the peak's flat top meets the cap's
    // lower edge. Change both together.
    canvas.Ink(Ellipse{0, 0.26f, 0.5f, 0.085f} & Below{0.29f}, Lerp(cloth, kBlack, 0.18f).WithAlpha(1));  // peak
    canvas.Fill(Disc{0, 0.83f, 0.035f}, Painter::Shadow(cloth));
    canvas.Fill(Seg{0, 0.35f, 0, 0.8f, 0.01f}, Painter::Shadow(cloth), 0.7f);  // seam
}

void Bandana(InkCanvas& canvas, Color cloth) {
    // The second cut, at 0.5, leaves the top of the head open, since the dome would go on to 0.67.
    SoftTop(canvas, {0, 0.2f, 0.49f, 0.47f}, Above{0.26f} & Below{0.5f}, cloth);
    for (int dot = -3; dot <= 3; ++dot) {
        // Even dots sit lower than odd ones, which makes a zigzag. Comparing with 0 also works
        // left of the middle, where -3 % 2 is -1.
        canvas.Fill(Disc{0.13f * dot, dot % 2 == 0 ? 0.36f : 0.42f, 0.018f}, kWhite, 0.8f);
    }
    // Both tails start from this point, right at the cloth's edge, which is about 0.45 from the
    // middle at this height.
    const Vec2 knot{0.46f, 0.38f};
    canvas.Ink(Tri{knot, {0.74f, 0.48f}, {0.66f, 0.28f}}, cloth);
    canvas.Ink(Tri{knot, {0.7f, 0.2f}, {0.6f, 0.08f}}, cloth);
}

void Crown(InkCanvas& canvas) {
    const auto point = [](float left, float right, Vec2 tip) { return Tri{{left, 0.66f}, {right, 0.66f}, tip}; };
    // The bases at 0.66 lie inside the band, which ends at 0.68, and neighbouring points overlap
    // by 0.03, so the blend below leaves one outline around the whole crown.
    const auto points =
        point(-0.27f, -0.11f, {-0.22f, 0.92f}) | point(-0.14f, 0.14f, {0, 1}) | point(0.11f, 0.27f, {0.22f, 0.92f});
    const Box band{0, 0.62f, 0.27f, 0.06f, 0.025f};
    const auto crown = SMin(points, band, 0.025f);
    canvas.Ink(crown, Painter::kGold);
    // The points are shrunk instead of moved, so shade runs along both sides of each, while the
    // band is shaded by a shift.
    canvas.Crescent(crown, SMin(Shrunk(points, 0.02f), Moved(band, -0.05f, -0.04f), 0.025f), kGoldShade, 0.9f);

    canvas.Fill(Disc{0, 0.62f, 0.03f}, kRuby);
    for (const float side : Painter::kSides) {
        canvas.Fill(Disc{0.17f * side, 0.62f, 0.022f}, kSapphire);
        canvas.Fill(Disc{0.22f * side, 0.92f, 0.018f}, kWhite);
    }
    canvas.Fill(Disc{0, 1, 0.02f}, kWhite);
}

void Headphones(InkCanvas& canvas) {
    // The ring is cut at 0.12, and the cups painted next, from -0.11 to 0.23, cover its ends.
    canvas.Ink(Ring(Disc{0, 0.08f, 0.56f}, 0.035f) & Above{0.12f}, kHeadphonePlastic);
    for (const float side : Painter::kSides) {
        canvas.Ink(Box{0.52f * side, 0.06f, 0.075f, 0.17f, 0.05f}, kHeadphonePlastic);
        canvas.Fill(Ring(Disc{0.525f * side, 0.06f, 0.055f}, 0.012f), kHeadphoneLight);
    }
}

}  // namespace

void AvatarPainter::Hat() {
    switch (_look.hatKind) {
        case HatKind::None: break;
        case HatKind::Cowboy: CowboyHat(*this, _look.hat); break;
        case HatKind::Fedora: Fedora(*this, _look.hat); break;
        // Only this kind takes the accent as well; the crown and the headphones ignore the look's
        // colours altogether.
        case HatKind::TopHat: TopHat(*this, _look.hat, _look.accent); break;
        case HatKind::Beanie: Beanie(*this, _look.hat); break;
        case HatKind::Cap: Cap(*this, _look.hat); break;
        case HatKind::Bandana: Bandana(*this, _look.hat); break;
        case HatKind::Crown: Crown(*this); break;
        case HatKind::Headphones: Headphones(*this); break;
    }
}

}  // namespace Devaze::Game::ProcTex
