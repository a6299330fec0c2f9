/*
 * Paints an avatar's face feature by feature, on the square from -1 to 1 with heights growing
 * upwards. Strokes go straight onto the shared canvas, so later calls cover earlier ones; shapes
 * and colours come mostly from _look. The head therefore has to come first, and the beard before
 * the mouth and the mustache, because a short or full beard ends with a patch of skin where those
 * two go. Paired features are written once and mirrored through kSides.
 */
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {

using namespace Sdf;

namespace {

constexpr Color kBlush{0.98f, 0.45f, 0.5f};
constexpr Color kInsideMouth{0.38f, 0.07f, 0.12f};
constexpr Color kTeeth{0.98f, 0.98f, 1};
constexpr Color kTongue{0.96f, 0.42f, 0.5f};
constexpr Color kEyeWhite{0.99f, 0.99f, 1};
constexpr Color kLidShade{0.8f, 0.74f, 0.82f};

// Face and beard are both shaded against this one moved copy, so their shadows line up along the
// jaw.
auto LitHead() {
    return Moved(AvatarPainter::HeadSdf(), -0.07f, 0.06f);
}

/// Below an arch that is `top` high in the middle.
auto BelowArch(float top, float fall) {
    // The limit drops towards the sides: with a top of -0.17 and a fall of 0.7 it stands at -0.17
    // - 0.7 * 0.09 = -0.233 for u = 0.3.
    return BelowCurve([=](float u) { return top - fall * u * u; });
}

}  // namespace

void AvatarPainter::Head() {
    // Neck and ears go first, so that the head's fill hides the parts and outlines that reach
    // under it.
    Ink(Box{0, -0.42f, 0.14f, 0.15f, 0.05f}, skinS);  // neck
    for (const float side : kSides) {                 // ears
        Ink(Ellipse{0.435f * side, 0.07f, 0.065f, 0.095f}, _look.skin);
        Fill(Ellipse{0.44f * side, 0.07f, 0.03f, 0.055f}, skinS, 0.9f);
    }

    Ink(HeadSdf(), _look.skin);
    Crescent(HeadSdf(), LitHead(), skinS, 0.95f);
    Clip(Ellipse{-0.13f, 0.38f, 0.1f, 0.035f}, Shrunk(HeadSdf(), 0.05f), skinH, 0.55f);  // shine

    for (const float side : kSides) {
        Fill(Ellipse{0.255f * side, -0.075f, 0.075f, 0.045f}, kBlush, _look.fem ? 0.5f : 0.32f);
    }
}

void AvatarPainter::Beard() {
    switch (_look.beard) {
        case BeardKind::None: break;
        case BeardKind::Stubble:
            // Over bare skin this moves the colour 0.6 * 0.28, about 17%, of the way to the
            // hair's, so the skin still shows through.
            Fill(HeadSdf() & BelowArch(-0.17f, 0.7f), Lerp(_look.skin, _look.hair, 0.6f), 0.28f);
            break;
        case BeardKind::Short:
        case BeardKind::Full: {
            const auto jaw = BelowArch(_look.beard == BeardKind::Short ? -0.13f : -0.03f, 0.55f);
            Fill(HeadSdf() & jaw, _look.hair);
            Crescent(HeadSdf() & jaw, LitHead() & jaw, hairS, 0.9f);
            // Spans the heights from -0.285 to -0.115. It has to follow the hair and its shade, or
            // they would fill the gap again.
            Fill(Ellipse{0, -0.2f, 0.17f, 0.085f}, _look.skin);  // room for the mouth
            break;
        }
        case BeardKind::Goatee: Ink(Ellipse{0, -0.33f, 0.11f, 0.09f}, _look.hair); break;
    }
}

void AvatarPainter::Nose() {
    Fill(Ellipse{0.012f, -0.045f, 0.05f, 0.036f}, skinS, 0.95f);
    Fill(Ellipse{-0.012f, -0.032f, 0.02f, 0.012f}, skinH, 0.85f);
}

void AvatarPainter::Mouth() {
    // Has to be the last stroke of a laugh, since it lies on the outline just above the opening.
    const auto upperLip = [&] {
        if (_look.fem) Fill(Bez({-0.15f, -0.185f}, {0, -0.145f}, {0.15f, -0.185f}, 0.014f), _look.lip, 0.9f);
    };
    switch (_look.mouth) {
        case MouthKind::Smile:
            Fill(Bez({-0.125f, -0.17f}, {0, -0.29f}, {0.125f, -0.17f}, 0.017f), InkC);
            if (_look.fem) Fill(Ellipse{0, -0.25f, 0.07f, 0.025f}, _look.lip, 0.95f);
            break;
        case MouthKind::Laugh: {
            // The cut leaves a flat top at -0.175 and a bottom at -0.315. Teeth and tongue reach
            // slightly past those edges, so both are clipped to the opening and keep off its
            // outline.
            const auto opening = Ellipse{0, -0.195f, 0.15f, 0.12f} & Below{-0.175f};
            Ink(opening, kInsideMouth);
            Clip(Box{0, -0.205f, 0.135f, 0.032f, 0.015f}, opening, kTeeth);
            Clip(Ellipse{0, -0.283f, 0.08f, 0.045f}, opening, kTongue);
            upperLip();
            break;
        }
        case MouthKind::Smirk:
            Fill(Bez({-0.11f, -0.195f}, {0.03f, -0.28f}, {0.15f, -0.145f}, 0.016f), InkC);
            Fill(Disc{0.165f, -0.14f, 0.012f}, skinS, 0.9f);  // dimple
            upperLip();
            break;
        case MouthKind::Flat: Fill(Seg{-0.08f, -0.205f, 0.08f, -0.19f, 0.016f}, InkC); break;
        case MouthKind::Surprised: Ink(Ellipse{0, -0.215f, 0.05f, 0.065f}, kInsideMouth); break;
    }
}

void AvatarPainter::Mustache() {
    for (const float side : kSides) {
        switch (_look.mustache) {
            // Leaves the method and not just the switch, so that the joining stroke after the loop
            // is skipped too.
            case MustacheKind::None: return;
            case MustacheKind::Thin: Ink(Seg{0, -0.115f, 0.15f * side, -0.145f, 0.036f}, _look.hair); break;
            case MustacheKind::Thick: {
                const Ellipse inner{0.075f * side, -0.128f, 0.095f, 0.05f};
                const Ellipse outer{0.15f * side, -0.15f, 0.06f, 0.04f};
                Ink(SMin(inner, outer, 0.04f), _look.hair);
                break;
            }
            case MustacheKind::Handlebar: {
                const Seg wing{0, -0.115f, 0.14f * side, -0.15f, 0.036f};
                const Seg tip{0.14f * side, -0.15f, 0.2f * side, -0.095f, 0.022f};
                // United before inking, because two separate strokes would draw an outline across
                // the bend.
                Ink(wing | tip, _look.hair);
                break;
            }
        }
    }
    Fill(Seg{-0.02f, -0.1f, 0.02f, -0.1f, 0.03f}, _look.hair);  // joins the halves
}

void AvatarPainter::Eyes() {
    for (const float side : kSides) Eye(side);
}

// Works from back to front and clips the inner parts to the white, so that iris, pupil and shade
// cannot spill over the rim.
void AvatarPainter::Eye(float side) {
    const float centre = 0.168f * side;
    const Ellipse white{centre, 0.1f, 0.088f, 0.1f};
    Ink(white, kEyeWhite);
    Clip(Ellipse{centre, 0.165f, 0.1f, 0.07f}, white, kLidShade, 0.8f);

    const float iris = centre - 0.004f * side;
    Clip(Disc{iris, 0.092f, 0.066f}, white, _look.eyes);
    Clip(Ellipse{iris, 0.058f, 0.05f, 0.024f}, white, Lightened(_look.eyes, 0.35f), 0.7f);
    Clip(Disc{iris, 0.092f, 0.033f}, white, InkC);            // pupil
    // These offsets are not multiplied by the side, so both eyes catch the light on the same side
    // instead of mirroring each other.
    Clip(Disc{iris + 0.026f, 0.13f, 0.021f}, white, kWhite);  // catchlights
    Clip(Disc{iris - 0.028f, 0.066f, 0.01f}, white, kWhite, 0.85f);

    // Lids of 0.22 or less put the edge at about 0.161, just above the iris, whose top is at
    // 0.158. Lids of 1 bring it down to 0.114, over the top of the pupil at 0.125.
    const float lidEdge = 0.174f - 0.06f * std::max(_look.lids, 0.22f);
    Clip(white & Above{lidEdge}, white, InkC);
    Fill(Bez({centre - 0.098f, 0.14f}, {centre, 0.225f}, {centre + 0.098f, 0.14f}, 0.017f), InkC);
    if (_look.fem) {  // lashes
        Fill(Seg{centre + 0.088f * side, 0.15f, centre + 0.135f * side, 0.195f, 0.011f}, InkC);
        Fill(Seg{centre + 0.07f * side, 0.18f, centre + 0.1f * side, 0.23f, 0.009f}, InkC);
    }
}

void AvatarPainter::Brows() {
    for (const float side : kSides) {
        // A positive brow lifts the inner end and lowers the outer one: 1 gives 0.33 and 0.255, a
        // worried slant, while -1 gives 0.24 and 0.315, a frown.
        const Vec2 inner{0.075f * side, 0.285f + 0.045f * _look.brow};
        const Vec2 outer{0.27f * side, 0.285f - 0.03f * _look.brow};
        Fill(Bez(inner, {0.17f * side, 0.31f}, outer, _look.fem ? 0.017f : 0.026f), browC);
    }
}

}  // namespace Devaze::Game::ProcTex
