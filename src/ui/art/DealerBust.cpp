/*
 * Renders the dealer's portrait for a given expression with the shared avatar painter. LookOf
 * turns the expression into avatar settings, and BlackjackDealerBust then paints the layers from
 * back to front, so the order of its calls decides what covers what. Sleeves, Frown and ClosedEyes
 * add what the settings do not express. The finished portrait is copied into the texture a little
 * higher up.
 */
#include "ui/art/DealerBust.h"

#include "ui/art/DealerProps.h"
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {
namespace {

using namespace Sdf;

/// How far the portrait is raised, as a share of its size, so that the shoulders show above the table's rail.
constexpr float kRaise = 0.13f;

AvatarLook LookOf(DealerFace face) {
    AvatarLook look{.skin = kDealerSkin,
                    .hair = Hex(0x4A2A1A),
                    .eyes = Hex(0x3F7D4E),
                    .outfit = Hex(0x7A1C2E),
                    .accent = Hex(0xE3BC60),
                    .lip = AvatarLook::kRedLips,
                    .hairStyle = HairStyle::Bob,
                    .hairline = HairlineKind::Arched,
                    .tieKind = TieKind::Bow,
                    .earrings = EarringKind::Studs,
                    .fem = true};
    // Expressions not tested here keep the default mouth, brows and lids; Blink differs only in
    // the eyes painted later. Sad and Surprised share the brow setting, and Sad also changes the
    // lids.
    if (face == DealerFace::Smile) look.mouth = MouthKind::Laugh;
    if (face == DealerFace::Surprised) look.mouth = MouthKind::Surprised;
    if (face == DealerFace::Sad || face == DealerFace::Surprised) look.brow = 1;
    if (face == DealerFace::Sad) look.lids = 0.8f;
    return look;
}

void Sleeves(AvatarPainter& painter) {
    for (const float side : AvatarPainter::kSides) {
        // The factor `side` mirrors the position, so one set of numbers serves both arms.
        const Ellipse sleeve{0.68f * side, -1, 0.27f, 0.38f};
        painter.Ink(sleeve, kDealerShirt);
        painter.Crescent(sleeve, AvatarPainter::Lit(sleeve), kDealerShirtShade, 0.6f);
    }
}

void Frown(AvatarPainter& painter) {
    // The middle control point lies above the two ends, so the corners of the mouth turn down.
    painter.Fill(Bez({-0.1f, -0.24f}, {0, -0.15f}, {0.1f, -0.24f}, 0.017f), InkCanvas::InkC);
}

void ClosedEyes(AvatarPainter& painter) {
    for (const float side : AvatarPainter::kSides) {
        // Here the middle point lies below the ends, so each closed lid sags. `side` mirrors the
        // curve to the other eye.
        painter.Fill(Bez({0.07f * side, 0.1f}, {0.168f * side, 0.02f}, {0.266f * side, 0.1f}, 0.017f), InkCanvas::InkC);
    }
}

}  // namespace

TexturePtr BlackjackDealerBust(DealerFace face, int size) {
    AvatarPainter painter(LookOf(face), size);
    painter.BackHair();
    painter.Body();
    Sleeves(painter);
    painter.SideLocks();
    painter.Head();
    painter.Nose();
    // Frown and ClosedEyes stand in for Mouth and Eyes instead of being drawn over them, and take
    // their place in the stacking order.
    face == DealerFace::Sad ? Frown(painter) : painter.Mouth();
    face == DealerFace::Blink ? ClosedEyes(painter) : painter.Eyes();
    painter.Brows();
    painter.Earrings();
    painter.FrontHair();

    const int raise = RoundToInt(kRaise * size);
    // Each row is read from `raise` rows lower, which lifts the picture; at size 200 that is 26
    // rows. The lowest rows have no source, so they repeat row 0 and carry the body down to the
    // edge. The portrait's top 26 rows drop out of the texture.
    return Make(size, size, [&](int x, int y) { return painter.At(x, std::max(y - raise, 0)); });
}

}  // namespace Devaze::Game::ProcTex
