/*
 * Paints what is worn on the ears and eyes, over a face that is already on the canvas. Both
 * methods switch on the look and paint nothing for a kind of None. Positions are in portrait
 * units, with each pair mirrored through kSides, and later strokes cover earlier ones.
 */
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {

using namespace Sdf;

namespace {

constexpr Color kHornRim = Hex(0x3A2A1A);
constexpr Color kDarkLens{0.07f, 0.07f, 0.1f};
constexpr Color kMonocleGold = Hex(0xE0A020);
constexpr Color kPatch{0.08f, 0.07f, 0.1f};

}  // namespace

void AvatarPainter::Earrings() {
    for (const float side : kSides) {
        if (_look.earrings == EarringKind::Studs) {
            Ink(Disc{0.445f * side, -0.04f, 0.035f}, kGold);
        } else if (_look.earrings == EarringKind::Hoops) {
            // The dark ring goes down first and is 0.0238 wider on either side of the gold, so it
            // is left showing as an outline.
            const auto hoop = Ring(Disc{0.47f * side, -0.12f, 0.085f}, 0.016f);
            Fill(Grown(hoop, 0.0238f), InkC);
            Fill(hoop, kGold);
        }
    }
}

void AvatarPainter::Glasses() {
    // The lens gets only a faint white film, so the eyes painted before it still show through.
    const auto clearLens = [this](Shape auto lens, Color rim, float rimHalfWidth, float sheen) {
        Fill(Ring(lens, rimHalfWidth), rim);
        Fill(lens, kWhite, sheen);
    };
    switch (_look.glasses) {
        case GlassesKind::None: break;
        case GlassesKind::Round:
            for (const float side : kSides) clearLens(Disc{0.165f * side, 0.105f, 0.125f}, kHornRim, 0.016f, 0.1f);
            // The bridge spans exactly the gap between the lenses: 0.165 - 0.125 = 0.04 on either
            // side.
            Fill(Seg{-0.04f, 0.11f, 0.04f, 0.11f, 0.012f}, kHornRim);
            break;
        case GlassesKind::Square:
            for (const float side : kSides) {
                clearLens(Box{0.165f * side, 0.1f, 0.125f, 0.095f, 0.03f}, InkC, 0.016f, 0.12f);
            }
            Fill(Seg{-0.04f, 0.12f, 0.04f, 0.12f, 0.012f}, InkC);
            break;
        case GlassesKind::Dark:
            for (const float side : kSides) {
                const Box lens{0.17f * side, 0.095f, 0.13f, 0.095f, 0.04f};
                Ink(lens, kDarkLens);
                // Offset from the lens centre without `side`, so both glares sit at the upper
                // left, where the light comes from.
                Clip(Seg{lens.cx - 0.07f, 0.13f, lens.cx - 0.02f, 0.17f, 0.012f}, lens, kWhite, 0.55f);  // glare
            }
            Fill(Seg{-0.05f, 0.125f, 0.05f, 0.125f, 0.014f}, InkC);
            break;
        case GlassesKind::Monocle:
            clearLens(Disc{0.165f, 0.105f, 0.13f}, kMonocleGold, 0.014f, 0.12f);
            Fill(Seg{0.28f, 0, 0.34f, -0.45f, 0.008f}, kMonocleGold, 0.9f);  // chain
            break;
        case GlassesKind::EyePatch:
            // The strap comes first because the patch has to cover it.
            Fill(Seg{-0.36f, 0.3f, 0.34f, -0.04f, 0.015f}, InkC);  // strap
            Ink(Ellipse{-0.165f, 0.1f, 0.12f, 0.125f}, kPatch);
            break;
    }
}

}  // namespace Devaze::Game::ProcTex
