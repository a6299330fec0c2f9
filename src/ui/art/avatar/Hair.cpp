/*
 * Paints the hair in layers around the head: BackHair belongs before the head is painted, since
 * its large shapes would cover the face, and FrontHair after it. For most styles FrontHair picks a
 * volume and HairOverForehead cuts it along the curve from Hairline, then adds shadow, shade and
 * shine. SideLocks adds the strands beside the face for the long styles and the bob. The style
 * picks the volume while the hairline is chosen separately, so the two combine freely.
 */
#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {

using namespace Sdf;
using enum HairStyle;

namespace {

constexpr Ellipse kScalp{0, 0.2f, 0.465f, 0.46f};

/// Seven curls from right to left, each blended into the hair before it.
auto CurlyHair() {
    constexpr Ellipse kVolume{0, 0.22f, 0.5f, 0.48f};
    std::array<Disc, 7> curls;
    for (int i = 0; i < Count(curls); ++i) {
        // Runs from 9 degrees for the first curl to 171 for the last, in steps of 27.
        const float angle = (0.05f + 0.15f * i) * kPi;
        // Curls reach 0.46 + 0.13 = 0.59 sideways and 0.2 + 0.44 + 0.13 = 0.77 upwards. Larger
        // ones need a larger ellipse in the bounds below, or the canvas would skip their outer
        // pixels.
        curls[i] = {0.46f * std::cos(angle), 0.2f + 0.44f * std::sin(angle), 0.13f};
    }
    // Captures by value, because the returned shape outlives the local curls.
    const auto distance = [=](float u, float v) {
        float joined = kVolume(u, v);
        for (const Disc& curl : curls) joined = SMin(joined, curl(u, v), 0.05f);
        return joined;
    };
    // An ellipse a little larger than the curls' outer edges holds them all.
    return Custom{distance, [](float margin) { return Ellipse{0, 0.22f, 0.62f, 0.58f}.Within(margin); }};
}

}  // namespace

void AvatarPainter::BackHair() {
    const Color hair = _look.hair;
    switch (_look.hairStyle) {
        case Long:
        case Flowing: Ink(Ellipse{0, -0.05f, 0.56f, 0.74f}, hair); break;
        case Afro: Ink(Ellipse{0, 0.22f, 0.7f, 0.68f}, hair); break;
        case Bun:
            Ink(Disc{0, 0.74f, 0.2f}, hair);
            Fill(Seg{-0.16f, 0.58f, 0.16f, 0.58f, 0.03f}, _look.accent);
            break;
        // Both pieces are united before inking, so that no outline crosses the bend.
        case SideTail: Ink(Seg{0.3f, 0.46f, 0.52f, 0.12f, 0.1f} | Seg{0.52f, 0.12f, 0.58f, -0.3f, 0.075f}, hair); break;
        case Bob: Ink(Ellipse{0, 0.02f, 0.54f, 0.58f}, hair); break;
        case Tufts:
            for (const float side : kSides) Ink(Ellipse{0.43f * side, 0.14f, 0.12f, 0.2f}, hair);
            break;
        default: break;
    }
}

void AvatarPainter::SideLocks() {
    const bool bob = _look.hairStyle == Bob;
    if (!bob && _look.hairStyle != Long && _look.hairStyle != Flowing) return;
    for (const float side : kSides) {
        const Ellipse lock{0.44f * side, bob ? -0.18f : -0.4f, 0.15f, bob ? 0.22f : 0.46f};
        Ink(lock, _look.hair);
        // Moves each copy towards the middle, so the shade falls on the outer rim on both sides.
        Crescent(lock, Moved(lock, -0.05f * side, 0), hairS, 0.9f);
    }
}

// Gives the height at which hair begins at u. Swept is lopsided: 0.2655 at u = 0.3 but 0.1455 at
// -0.3. Fringe adds a wave of 0.025 up and down.
float AvatarPainter::Hairline(float u) const {
    switch (_look.hairline) {
        case HairlineKind::Swept: return 0.3f + 0.2f * u - 1.05f * u * u;
        case HairlineKind::Fringe: return 0.27f - 0.35f * u * u + 0.025f * std::sin(22 * u);
        default: return 0.36f - 1.15f * u * u;
    }
}

void AvatarPainter::HairOverForehead(const Shape auto& volume) {
    const auto head = HeadSdf();
    const auto aboveHairline = AboveCurve([this](float u) { return Hairline(u); });
    const auto hair = volume & aboveHairline;

    Each(head.Within(0), [&](Color& color, float u, float v) {  // the shadow that it casts
        const float below = aboveHairline(u, v);
        // Strongest at the hairline and gone 0.07 below it: halfway, at 0.035, the strength is
        // 0.3. It is painted before the hair, which then covers its upper edge.
        if (below > 0 && below < 0.07f && head(u, v) < 0) color = Over(color, skinS, (1 - below / 0.07f) * 0.6f);
    });

    if (_look.hairStyle == Afro) {
        // An outline would cut it off from the hair behind, so only the edge on the forehead gets a line.
        Fill(hair, _look.hair);
        // The ring follows the whole curve, so the strength confines it to hair over the head.
        // Halving the head's distance makes the line fade out over twice the usual width.
        Pattern(Ring(aboveHairline, 0.014f), InkC,
                [&](float u, float v) { return Coverage(volume(u, v)) * Coverage(head(u, v) / 2); });
    } else {
        Ink(hair, _look.hair);
    }
    // Every volume is shaded against the plain scalp, so hair that stands out further gets a
    // broader shade.
    Crescent(hair, Lit(kScalp) & aboveHairline, hairS, 0.9f);
    Clip(Bez({-0.3f, 0.38f}, {-0.12f, 0.58f}, {0.1f, 0.58f}, 0.022f), Shrunk(hair, 0.03f), hairH, 0.55f);

    if (_look.hairStyle == Bun || _look.hairStyle == SideTail) {
        Fill(Seg{-0.02f, 0.36f, -0.02f, 0.62f, 0.008f}, hairS, 0.8f);  // parting
    } else if (_look.hairStyle == Combed) {
        for (const float shift : {0.f, 0.14f, 0.28f}) {
            const Bez strand({shift - 0.28f, 0.34f}, {shift - 0.18f, 0.5f}, {shift - 0.1f, 0.6f}, 0.01f);
            Clip(strand, Shrunk(hair, 0.02f), hairS, 0.7f);
        }
    }
}

void AvatarPainter::SpikedCrest() {
    // The spikes start at 0.68 and the ridge ends at 0.76, so their bases are sunk in it and the
    // blend hides the joint.
    const auto spike = [](float u) { return Tri{{u - 0.085f, 0.68f}, {u + 0.085f, 0.68f}, {u, 1.02f}}; };
    const auto ridge = Box{0, 0.5f, 0.12f, 0.26f, 0.05f} & Above{0.25f};
    Ink(SMin(spike(-0.14f) | spike(0) | spike(0.14f), ridge, 0.03f), _look.hair);
    Fill(Seg{-0.03f, 0.55f, -0.03f, 0.95f, 0.012f}, hairH, 0.6f);
}

void AvatarPainter::FrontHair() {
    switch (_look.hairStyle) {
        case Bald:
        case Tufts: break;
        case Crest: SpikedCrest(); break;
        case Quiff:
            HairOverForehead(SMin(Ellipse{0, 0.2f, 0.47f, 0.45f}, Ellipse{0.08f, 0.66f, 0.42f, 0.22f}, 0.14f));
            break;
        case Combed: HairOverForehead(Ellipse{0, 0.2f, 0.46f, 0.45f}); break;
        case Afro: HairOverForehead(Ellipse{0, 0.24f, 0.62f, 0.58f}); break;
        case Curls: HairOverForehead(CurlyHair()); break;
        // A style without a case of its own, such as Long or Bob, gets hair that hugs the skull.
        default: HairOverForehead(kScalp); break;
    }
}

}  // namespace Devaze::Game::ProcTex
