/*
 * Draws the dealer's arm, from shoulder to fingertips, as a transparent texture. For each pixel a
 * fresh DealerPainter runs through the same list of shapes, sleeve, cuff, cufflink and hand, and
 * accumulates their colours in `_color`. A shape is a signed distance from that one pixel; Paint
 * gives it an outline and shading, Fill blends a plain colour and Clip confines a detail to
 * another shape. Later shapes cover earlier ones, so the order of calls is the stacking order.
 */
#include "ui/art/DealerProps.h"
#include "ui/art/Sdf.h"

namespace Devaze::Game::ProcTex {
namespace {

constexpr Color Skin = kDealerSkin;
constexpr Color SkinHi{0.984f, 0.878f, 0.8f};
constexpr Color SkinLo{0.824f, 0.604f, 0.486f};
constexpr Color SkinLine{0.62f, 0.38f, 0.31f};
constexpr Color Shirt = kDealerShirt;
constexpr Color ShirtLo = kDealerShirtShade;
constexpr Color ShirtLine{0.5f, 0.55f, 0.7f};
constexpr Color Gold{0.89f, 0.74f, 0.38f};
constexpr Color GoldLo{0.62f, 0.48f, 0.18f};

/// Each finger's length and its offset across the hand, in hand units.
constexpr std::array<float, 4> FingerLen{30, 36, 34, 26};
constexpr std::array<float, 4> FingerOff{-11.5f, -4, 3.8f, 11};

/// A shape that is shaded from `Lit` to `Shaded` inside an outline.
struct Material {
    Color Lit;
    Color Shaded;
    Color Line;
};

constexpr Material kCloth{Shirt, ShirtLo, ShirtLine};
constexpr Material kFinger{SkinHi, Skin, SkinLine};
constexpr Material kPalm{SkinHi, SkinLo, SkinLine};
constexpr Material kCufflink{Lerp(Gold, kWhite, 0.4f), GoldLo, GoldLo};

/// One pixel of the arm, in design units: x from the picture's left edge, y downwards from the arm's axis.
class DealerPainter {
public:
    DealerPainter(Vec2 point, float pixel) : _point(point), _pixel(pixel) {}

    Color Arm() {
        Sleeve();
        Paint(RoundBox(_point.x - 100, _point.y, 4, 9.5f, 2), kCloth, _point.y / 9, 0.8f);  // the cuff
        Paint(Circle({100, 0}, 2.2f), kCufflink, 0.3f, 0.5f);
        Hand({101.5f, 0}, 0.5f);
        return _color;
    }

private:
    void Sleeve() {
        constexpr Vec2 kShoulder{DealerArmPivot.x, 0};
        // Blends the shoulder's ball and the tapering sleeve into one outline without a crease
        // where they meet. The details below are clipped to this same distance.
        const float sleeve = Sdf::SMin(Circle(kShoulder, 11.5f), Cone(kShoulder, 11, {95, 0}, 8.2f), 4);
        Paint(sleeve, kCloth, _point.y / 10, 0.9f);
        // Adding 1 to a distance shrinks the shape by a unit, so the folds stop short of the
        // sleeve's outline.
        Clip(Seg({36, -5}, {62, -4}, 0.6f), sleeve + 1, ShirtLo, 0.45f);
        Clip(Seg({40, 5}, {70, 3.5f}, 0.5f), sleeve + 1, ShirtLo, 0.35f);

        // Much taller than the sleeve on purpose: clipping trims it, so that the band's ends
        // follow the sleeve's edge.
        const float band = RoundBox(_point.x - 66, _point.y, 3, 30, 0);
        Clip(band, sleeve + 0.5f, {0.07f, 0.07f, 0.09f}, 1);
        Clip(std::abs(band + 1.2f) - 0.4f, sleeve + 0.5f, Gold, 0.9f);
    }

    /// `unit` is the size of a hand unit.
    void Hand(Vec2 wrist, float unit) {
        const auto at = [&](float x, float y) { return wrist + Vec2{x, y} * unit; };

        // Fingers and thumb are painted before the palm, which hides where they start. The last
        // term of `tip` spreads the fingers: the first ends 1.65 hand units further out than its
        // base and the last 1.65 the other way.
        for (int finger = 0; finger < Count(FingerLen); ++finger) {
            const Vec2 base = at(18, FingerOff[finger]);
            const Vec2 tip = at(FingerLen[finger] + 22, FingerOff[finger] + (finger - 1.5f) * 1.1f);
            // The shade is the position across the finger, from -1 at its upper side to 1 at its
            // lower one, so the light comes from above.
            Paint(Seg(base, tip, 4.4f * unit), kFinger, (_point.y - base.y) / (4.4f * unit), 0.8f);
            Fill(Circle(tip - Vec2{2.2f, 0.6f} * unit, 2 * unit), {1, 0.92f, 0.86f}, 0.9f);  // the nail
        }
        Paint(Seg(at(8, -11), at(30, -19), 5.2f * unit), kFinger, 0, 0.8f);  // the thumb

        const Vec2 fromPalm = _point - at(17, 0);
        const float palm = RoundBox(fromPalm.x, fromPalm.y, 19 * unit, 15.5f * unit, 10 * unit);
        Paint(palm, kPalm, fromPalm.y / (15.5f * unit), 0.9f);
        Clip(Seg(at(8, -8), at(22, -9), 1.6f * unit), palm + 1.5f, kWhite, 0.35f);
        // Short creases close to the gaps between neighbouring fingers, kept inside the palm's
        // outline.
        for (const float crease : {-7.5f, 0.1f, 7.7f}) {
            Clip(Seg(at(28, crease), at(34, crease), 0.6f * unit), palm + 1, SkinLo, 0.55f);
        }
    }

    float Circle(Vec2 center, float radius) const { return glm::distance(_point, center) - radius; }
    float Seg(Vec2 from, Vec2 to, float radius) const { return Cone(from, radius, to, radius); }
    float Cone(Vec2 from, float fromRadius, Vec2 to, float toRadius) const {
        const Vec2 axis = to - from;
        // The share of the way along the axis at which the pixel lies. The small constant avoids a
        // division by zero when both ends coincide.
        const float along = glm::dot(_point - from, axis) / (glm::dot(axis, axis) + 0.000001f);
        // The radius is interpolated like the position: halfway along the sleeve, from 11 to 8.2,
        // it is 9.6.
        return Circle(Lerp(from, to, along), Lerp(fromRadius, toRadius, along));
    }

    /// `shade` runs from -0.7 (lit) to 1 (shaded).
    void Paint(float shape, const Material& material, float shade, float lineWidth) {
        // The grown shape in the line colour goes first, and the fill on top leaves a border
        // `lineWidth` wide showing.
        Fill(shape - lineWidth, material.Line, 1);
        Fill(shape, Lerp(material.Lit, material.Shaded, Sstep(-0.7f, 1, shade)), 1);
    }
    void Fill(float shape, Color paint, float strength) { _color = Over(_color, paint, Cov(shape, _pixel) * strength); }
    void Clip(float shape, float within, Color paint, float strength) {
        // The product of both coverages means the paint shows only where the two shapes overlap.
        Fill(shape, paint, Cov(within, _pixel) * strength);
    }

    Vec2 _point;
    float _pixel;
    // Starts transparent, so pixels that no shape reaches stay clear.
    Color _color = kClear;
};

}  // namespace

TexturePtr BlackjackDealerArm(float texPerDesign) {
    const int height = RoundToInt(kDealerArmSize.y * texPerDesign);
    return Make(RoundToInt(kDealerArmSize.x * texPerDesign), height, [=](int x, int y) {
        // Texture rows count upwards while the design's y runs downwards, so the row is flipped.
        // Half a pixel is added to sample at the pixel's centre, and subtracting the pivot's
        // height puts y = 0 on the arm's axis.
        const Vec2 point{(x + 0.5f) / texPerDesign, (height - y - 0.5f) / texPerDesign - DealerArmPivot.y};
        return DealerPainter(point, 1 / texPerDesign).Arm();
    });
}

}  // namespace Devaze::Game::ProcTex
