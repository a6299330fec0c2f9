/*
 * Paints a robot avatar from back to front, using the look's skin as metal, its outfit for the
 * torso and its accent for the lights. Robot calls the helpers in the order in which their parts
 * overlap: the casing has to precede visor, grille and bolts, since its head would cover them. The
 * helpers keep no state and draw straight onto the canvas they are given.
 */
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {

using namespace Sdf;

namespace {

constexpr Color kPanel{0.08f, 0.1f, 0.16f};

Color DarkMetal(const AvatarLook& look) {
    // Blue is dimmed least, which turns the metal colder: white skin becomes 0.72, 0.74, 0.82.
    return (look.skin * Color{0.72f, 0.74f, 0.82f}).WithAlpha(1);
}

void Antenna(InkCanvas& canvas, const AvatarLook& look) {
    canvas.Ink(Seg{0, 0.55f, 0, 0.82f, 0.025f}, DarkMetal(look));
    canvas.Ink(Disc{0, 0.86f, 0.075f}, look.accent);
    canvas.Fill(Disc{-0.02f, 0.88f, 0.025f}, kWhite, 0.8f);
}

void Torso(InkCanvas& canvas, const AvatarLook& look) {
    // Extends down to -0.92 - 0.42 = -1.34, so the picture's lower edge at -1 crops it and no
    // bottom outline shows.
    const Box torso{0, -0.92f, 0.62f, 0.42f, 0.14f};
    canvas.Ink(torso, look.outfit);
    canvas.Crescent(torso, AvatarPainter::Lit(torso), AvatarPainter::Shadow(look.outfit), 0.9f);
    canvas.Ink(Box{0, -0.74f, 0.16f, 0.1f, 0.04f}, DarkMetal(look));  // neck
    canvas.Fill(Disc{0, -0.9f, 0.07f}, look.accent);
}

void Casing(InkCanvas& canvas, const AvatarLook& look) {
    for (const float side : AvatarPainter::kSides) {  // ears
        // Ears start at 0.43 and the head ends at 0.46, so the head has to follow to cover their
        // inner edges.
        canvas.Ink(Box{0.5f * side, 0.05f, 0.07f, 0.14f, 0.03f}, DarkMetal(look));
    }
    const Box head{0, 0.06f, 0.46f, 0.43f, 0.16f};
    canvas.Ink(head, look.skin);
    canvas.Crescent(head, Moved(head, -0.07f, -0.05f), DarkMetal(look), 0.95f);
    canvas.Fill(Seg{-0.3f, 0.33f, -0.08f, 0.36f, 0.018f}, kWhite, 0.55f);
}

void Visor(InkCanvas& canvas, Color lights) {
    canvas.Ink(Box{0, 0.1f, 0.38f, 0.17f, 0.08f}, kPanel);
    for (const float side : AvatarPainter::kSides) {
        canvas.Fill(Box{0.17f * side, 0.1f, 0.095f, 0.075f, 0.035f}, lights);
        // Shifted to the same side on both lights, not mirrored.
        canvas.Fill(Disc{0.17f * side - 0.03f, 0.13f, 0.022f}, kWhite, 0.9f);
    }
}

void Grille(InkCanvas& canvas, Color lights) {
    canvas.Ink(Box{0, -0.2f, 0.2f, 0.07f, 0.03f}, kPanel);
    for (const float bar : {-0.15f, -0.075f, 0.f, 0.075f, 0.15f}) {
        canvas.Fill(Seg{bar, -0.25f, bar, -0.15f, 0.01f}, lights, 0.9f);
    }
}

}  // namespace

void AvatarPainter::Robot() {
    Antenna(*this, _look);
    Torso(*this, _look);
    Casing(*this, _look);
    Visor(*this, _look.accent);
    Grille(*this, _look.accent);
    for (const float side : kSides) Fill(Disc{0.38f * side, 0.32f, 0.02f}, DarkMetal(_look));  // bolts
}

}  // namespace Devaze::Game::ProcTex
