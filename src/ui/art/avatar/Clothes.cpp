/*
 * Paints the figure below the head. Body lays down the shoulders, in cloth or, for a dress, in
 * skin, and then branches on the outfit for the details. Jacket, Tie, Dress and ChequeredShirt
 * rely on those shoulders being on the canvas already. Later strokes hide the ends of earlier
 * ones, so the order of calls is part of the drawing.
 */
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {

using namespace Sdf;

namespace {

constexpr Ellipse kShoulders{0, -1.1f, 0.98f, 0.62f};
constexpr Color kShirt{0.94f, 0.95f, 0.98f};
constexpr Color kCollar{0.98f, 0.98f, 1};
constexpr Color kDrawstring{0.95f, 0.95f, 0.97f};
constexpr Color kButton{0.95f, 0.9f, 0.8f};
constexpr Color kPendant = Hex(0xFF4F6D);

}  // namespace

void AvatarPainter::Body() {
    const OutfitKind kind = _look.outfitKind;
    // The hood lies behind the shoulders, so it has to be painted before them.
    if (kind == OutfitKind::Hoodie) Ink(Ellipse{0, -0.55f, 0.42f, 0.26f}, Shadow(_look.outfit));

    const Color shoulders = kind == OutfitKind::Dress ? _look.skin : _look.outfit;
    Ink(kShoulders, shoulders);
    // Lit is the same ellipse moved up and to the left, which leaves the shadow along the lower
    // right.
    Crescent(kShoulders, Lit(kShoulders), Shadow(shoulders), 0.95f);

    switch (kind) {
        case OutfitKind::Jacket:
            Jacket();
            Tie();
            break;
        case OutfitKind::Striped:
            Pattern(Shrunk(kShoulders, W), _look.accent, [](float, float v) {
                // A stripe comes about every 0.22 in v. The last factor is 0 above -0.62 and 1
                // below -0.7, so the stripes fade out towards the neck.
                return Sstep(0.25f, 0.55f, std::sin(28 * v)) * 0.9f * Sstep(-0.62f, -0.7f, v);
            });
            // The striped top shares the plain top's neck opening, which must cover the stripes.
            [[fallthrough]];
        case OutfitKind::Top: Ink(Ellipse{0, -0.52f, 0.2f, 0.13f}, skinS); break;
        case OutfitKind::Hoodie:
            Ink(Ellipse{0, -0.52f, 0.22f, 0.15f}, skinS);
            for (const float side : kSides) Fill(Seg{0.09f * side, -0.62f, 0.1f * side, -0.95f, 0.02f}, kDrawstring);
            break;
        case OutfitKind::Dress: Dress(); break;
        case OutfitKind::Chequered: ChequeredShirt(); break;
    }
}

void AvatarPainter::Jacket() {
    Ink(Tri{{-0.19f, -0.5f}, {0.19f, -0.5f}, {0, -1}}, kShirt);
    for (const float side : kSides) {  // lapels
        Clip(Seg{0.19f * side, -0.5f, 0.46f * side, -1, 0.045f}, kShoulders, Shadow(_look.outfit));
    }
    // Only the left lapel gets a highlight, as the light comes from that side.
    Clip(Seg{-0.19f, -0.5f, -0.42f, -0.82f, 0.012f}, kShoulders, Lightened(_look.outfit, 0.25f), 0.8f);
    for (const float side : kSides) {
        Ink(Tri{{0.19f * side, -0.5f}, {0.02f * side, -0.5f}, {0.1f * side, -0.64f}}, kCollar);
    }
}

void AvatarPainter::Tie() {
    const Color cloth = _look.accent;
    switch (_look.tieKind) {
        case TieKind::None: break;
        case TieKind::Tie:
            Ink(Tri{{-0.075f, -0.66f}, {0.075f, -0.66f}, {0, -1.02f}}, cloth);
            // The knot reaches down to -0.675 and so hides the blade's flat top at -0.66.
            Ink(Box{0, -0.62f, 0.08f, 0.055f, 0.03f}, cloth);
            Fill(Seg{-0.03f, -0.74f, 0.02f, -0.9f, 0.01f}, Lightened(cloth, 0.35f), 0.8f);
            break;
        case TieKind::Bow:
            for (const float side : kSides) Ink(Tri{{0, -0.64f}, {0.2f * side, -0.54f}, {0.2f * side, -0.74f}}, cloth);
            // Covers the point where the two wings meet.
            Ink(Disc{0, -0.64f, 0.055f}, Lerp(cloth, kBlack, 0.2f));
            break;
    }
}

void AvatarPainter::Dress() {
    const Ellipse chest{0, -0.62f, 0.3f, 0.26f};
    Ink(chest, _look.skin);
    Crescent(chest, Moved(chest, -0.05f, 0.04f), skinS, 0.7f);

    Clip(Ellipse{0, -1.12f, 0.8f, 0.46f}, kShoulders, _look.outfit);  // bodice
    for (const float side : kSides) {
        Ink(Tri{{0.3f * side, -0.52f}, {0.04f * side, -0.52f}, {0.3f * side, -0.9f}}, _look.outfit);
    }

    if (_look.necklace) {
        // Only the lower half of the ring is kept. Its lowest point is -0.46 - 0.25 = -0.71, which
        // is where the pendant hangs, so move them together.
        Clip(Ring(Disc{0, -0.46f, 0.25f}, 0.014f), Below{-0.46f}, kGold);
        Fill(Disc{0, -0.71f, 0.035f}, kPendant);
    }
}

void AvatarPainter::ChequeredShirt() {
    // Taking the larger of the two sines draws bands both ways without making their crossings any
    // darker.
    Pattern(kShoulders, Shadow(_look.outfit),
            [](float u, float v) { return Sstep(0.55f, 0.95f, std::max(std::sin(30 * u), std::sin(30 * v))) * 0.85f; });
    Ink(Tri{{-0.19f, -0.5f}, {0.19f, -0.5f}, {0, -0.86f}}, skinS);
    for (const float side : kSides) {  // collar
        Ink(Tri{{0.2f * side, -0.5f}, {0.01f * side, -0.5f}, {0.12f * side, -0.68f}}, Lightened(_look.outfit, 0.25f));
    }
    for (const float v : {-0.82f, -0.92f, -1.02f}) Fill(Disc{0, v, 0.018f}, kButton);
}

}  // namespace Devaze::Game::ProcTex
