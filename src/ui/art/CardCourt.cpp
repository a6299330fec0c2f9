/*
 * Paints the court cards as stacks of simple shapes. `PaintCourt` lays down the frame, hands a
 * painter to the king, queen or jack, and adds the two suit pips last. Coordinates are card units
 * with the origin at the middle of the card, and the figures are described for the half with
 * positive y. Later shapes cover earlier ones, so the order of calls within a figure decides what
 * is in front.
 */
#include "ui/art/CardCourt.h"

#include "ui/art/CardCode.h"
#include "ui/art/CardPips.h"
#include "ui/art/CourtPainter.h"
#include "ui/art/Sdf.h"

namespace Devaze::Game::ProcTex {
namespace {

using namespace Court;

constexpr Color Gold{0.97f, 0.79f, 0.25f};
constexpr Color GoldD{0.78f, 0.55f, 0.10f};
constexpr Color Blue{0.20f, 0.33f, 0.70f};
constexpr Color BlueD{0.12f, 0.21f, 0.50f};
constexpr Color Red{0.82f, 0.15f, 0.18f};
constexpr Color RedD{0.56f, 0.09f, 0.13f};
constexpr Color Skin{0.99f, 0.83f, 0.69f};
constexpr Color SkinS{0.90f, 0.66f, 0.53f};
constexpr Color Cream{0.995f, 0.965f, 0.86f};
constexpr Color White{0.97f, 0.97f, 0.98f};
constexpr Color kSteel{0.78f, 0.8f, 0.86f};

void PaintFrame(Drawing& card) {
    constexpr Color kLine{0.3f, 0.26f, 0.25f};
    constexpr Color kPanel{0.995f, 0.975f, 0.905f};
    // Reaches 0.01 past the frame on every side, which leaves room for its softened edge.
    constexpr Vec2 kReach{0.215f, 0.41f};
    const float pixelSize = kCardUnits.x / card.Width();
    card.Within(ToCardPixels(card, -kReach), ToCardPixels(card, kReach), [&](int x, int y, Color& color) {
        const Vec2 at = ToCardUnits(card, {x + 0.5f, y + 0.5f});
        const float edge = RoundBox(at.x, at.y, 0.205f, 0.4f, 0.012f);
        color = Over(Over(color, kLine, Cov(edge, pixelSize)), kPanel, Cov(edge + 0.0045f, pixelSize));
    });
}

// What all three figures have

float RobeHalfWidth(float y) {
    // Widens from 0.135 at the middle of the card to 0.175 at 0.1, then stays there up to the
    // shoulders.
    if (y < 0.15f) return 0.135f + 0.04f * Sstep(0, 0.1f, y);
    // With a negative width, even x = 0 counts as outside.
    if (y > 0.198f) return -1;
    const float upShoulder = (y - 0.15f) / 0.048f;
    // A quarter ellipse that joins the straight side at 0.175 and closes at 0.198: halfway up, at
    // 0.174, the half width is about 0.152. The max keeps rounding from putting a negative number
    // under the root.
    return 0.175f * std::sqrt(std::max(0.f, 1 - upShoulder * upShoulder));
}

// Negative inside. The second term cuts the robe off at y = 0, where the other half of the card
// begins. At the sides the value is the horizontal distance, not the shortest one.
float RobeOutline(Vec2 at) {
    return std::max(std::abs(at.x) - RobeHalfWidth(at.y), -at.y);
}

/// The fold lies on the left half and the sash on the right one.
void Robe(CourtPainter& paint, Color left, Color right, Color sash) {
    paint.Outlined(RobeOutline, left, right);
    paint.Clipped(Segment({0.12f, 0.02f}, {0.06f, 0.16f}, 0.016f), RobeOutline, sash, 0.65f);

    // The half width of 0.18 exceeds the robe's 0.175, so clipping gives the belt its ends.
    const Shape belt = Box({0, 0.014f}, {0.18f, 0.014f}, 0.004f);
    // The absolute value turns the filled belt into a band along its outline, 0.0012 to either
    // side.
    const Shape beltEdge = [&](Vec2 at) { return std::abs(belt(at)) - 0.0012f; };
    paint.Clipped(belt, RobeOutline, Gold);
    paint.Clipped(beltEdge, RobeOutline, GoldD);

    const Shape fold = Segment({-0.07f, 0.04f}, {-0.04f, 0.14f}, 0.012f);
    paint.Clipped(fold, RobeOutline, Lerp(left, kWhite, 0.22f), 0.55f);
}

// Goes over the robe and whatever lies at the throat. The neck comes first because the face, whose
// lowest point is 0.19, has to cover its top at 0.207.
void Head(CourtPainter& paint, Color brows, float browDroop) {
    const Shape neck = Above(0.168f, Box({0, 0.185f}, {0.024f, 0.022f}, 0.01f));
    paint.Outlined(neck, SkinS);
    paint.Outlined(Disc({0, 0.252f}, 0.062f), Skin);

    constexpr Color kBlush{0.98f, 0.55f, 0.55f};
    for (const float side : {-1.f, 1.f}) paint.Flat(Disc({0.033f * side, 0.24f}, 0.011f), kBlush, 0.5f);
    for (const float side : {-1.f, 1.f}) {
        const Shape eye = Disc({0.027f * side, 0.262f}, 0.0075f);
        const Shape glint = Disc({0.0255f * side, 0.2645f}, 0.0027f);
        paint.Flat(eye, Ink);
        paint.Flat(glint, White);
        // The droop lowers the outer end only. The king's 0.004 puts it at 0.2815, below the inner
        // end at 0.2825; with 0 it stands 0.003 above.
        paint.Flat(Segment({0.016f * side, 0.2825f}, {0.04f * side, 0.2855f - browDroop}, 0.0032f), brows);
    }

    const Shape nose = Segment({0.003f, 0.252f}, {0.009f, 0.236f}, 0.0032f);
    paint.Flat(nose, SkinS);
}

void Lips(CourtPainter& paint) {
    paint.Flat(Segment({-0.014f, 0.226f}, {0.014f, 0.226f}, 0.0032f), {0.75f, 0.2f, 0.25f});
}

struct CrownForm {
    float base;
    float halfWidth;
    int points;
    float pointHeight;
};

// Spreads the points evenly over the band and melts them into one outline. It needs at least two
// points, since the spacing divides by `points` - 1; an odd number puts the taller one in the
// centre.
void Crown(CourtPainter& paint, CrownForm form) {
    const float base = form.base;
    const float pointHalfWidth = 0.95f * form.halfWidth / form.points;
    std::vector<Shape> points;
    std::vector<Shape> pearls;
    for (int i = 0; i < form.points; ++i) {
        // For the king's three points this gives -0.075, 0 and 0.075.
        const float x = -form.halfWidth + 2 * form.halfWidth * i / (form.points - 1);
        const bool middle = i == form.points / 2;
        const float tip = base + form.pointHeight;
        // The feet start at 0.008 above the base, inside the band, whose top is at 0.014, so no
        // gap shows between them.
        points.push_back(Triangle({x - pointHalfWidth, base + 0.008f}, {x + pointHalfWidth, base + 0.008f},
                                  {x, tip + (middle ? 0.012f : 0)}));
        pearls.push_back(Disc({x, tip + (middle ? 0.016f : 0.006f)}, 0.0065f));
    }

    const Shape band = Box({0, base}, {form.halfWidth, 0.014f}, 0.004f);
    const Shape crown = [&](Vec2 at) {
        // Starts above any distance that occurs on a card, so the first point always replaces it.
        float nearest = 10;
        for (const Shape& point : points) nearest = std::min(nearest, point(at));
        return Sdf::SMin(nearest, band(at), 0.008f);
    };
    paint.Outlined(crown, Gold);

    const float lineEnd = form.halfWidth - 0.01f;
    paint.Flat(Segment({-lineEnd, base - 0.003f}, {lineEnd, base - 0.003f}, 0.0028f), GoldD, 0.9f);
    // After the gold, so that the pearls sit on the tips.
    for (const Shape& pearl : pearls) paint.Flat(pearl, kWhite);
    const Shape jewel = Disc({0, base}, 0.0075f);
    paint.Flat(jewel, Red);
}

// The king

void Ermine(CourtPainter& paint) {
    paint.Outlined(Ellipse({0, 0.168f}, {0.115f, 0.036f}), White);
    for (int spot = -2; spot <= 2; ++spot) paint.Flat(Disc({0.04f * spot, 0.158f}, 0.0075f), Ink);
    const Shape trim = Segment({0, 0.14f}, {0, 0.03f}, 0.012f);
    paint.Clipped(trim, RobeOutline, Gold);
}

// Covers the lower face and brings its own mouth, which is why the king does without `Lips`.
void Beard(CourtPainter& paint) {
    constexpr Color kMoustache{0.82f, 0.82f, 0.88f};
    paint.Outlined(Below(0.236f, Ellipse({0, 0.222f}, {0.062f, 0.055f})), {0.9f, 0.9f, 0.94f});
    for (const float tip : {-0.03f, 0.03f}) paint.Flat(Segment({tip, 0.231f}, {0, 0.226f}, 0.0055f), kMoustache);
    const Shape mouth = Segment({-0.012f, 0.213f}, {0.012f, 0.213f}, 0.003f);
    paint.Flat(mouth, Ink);
}

void Sceptre(CourtPainter& paint) {
    paint.Outlined(Segment({-0.15f, 0.04f}, {-0.15f, 0.30f}, 0.008f), kSteel);
    paint.Outlined(Box({-0.15f, 0.075f}, {0.026f, 0.007f}, 0.003f), GoldD);
    paint.Outlined(Disc({-0.15f, 0.032f}, 0.01f), Gold);
}

// Taken by value: the parts need a painter they can change, and `PaintCourt` holds a constant one.
// Hair goes first, so that only a rim of it shows around the face. Beard and crown follow the head
// they cover, and the sceptre passes in front of the robe.
void King(CourtPainter paint) {
    constexpr Color kHair{0.88f, 0.88f, 0.92f};
    constexpr Color kBrows{0.55f, 0.55f, 0.6f};
    paint.Outlined(Disc({0, 0.262f}, 0.074f), kHair);
    Robe(paint, Blue, Blue, BlueD);
    Ermine(paint);
    Head(paint, kBrows, 0.004f);
    Beard(paint);
    Crown(paint, {.base = 0.31f, .halfWidth = 0.075f, .points = 3, .pointHeight = 0.046f});
    Sceptre(paint);
}

// The queen

void Necklace(CourtPainter& paint) {
    // Skin laid over the robe makes the neckline. `Head` must come later, to set the neck on top
    // of it.
    const Shape neckline = Ellipse({0, 0.165f}, {0.085f, 0.045f});
    paint.Outlined(neckline, Skin);
    for (int bead = -3; bead <= 3; ++bead) {
        paint.Flat(Disc({0.022f * bead, 0.15f - 0.0014f * bead * bead}, 0.0065f), Gold);
    }
    const Shape pendant = Disc({0, 0.135f}, 0.012f);
    paint.Flat(pendant, Red);
}

void Flower(CourtPainter& paint, Color petals) {
    constexpr Color kStem{0.2f, 0.55f, 0.28f};
    paint.Flat(Segment({0.145f, 0.02f}, {0.145f, 0.12f}, 0.0035f), kStem);
    paint.Outlined(Disc({0.145f, 0.14f}, 0.022f), petals);
    paint.Flat(Disc({0.145f, 0.14f}, 0.008f), Gold);
}

void Queen(CourtPainter paint, Color suitInk) {
    constexpr Color kHair{0.9f, 0.6f, 0.16f};
    paint.Outlined(Above(0.115f, Ellipse({0, 0.225f}, {0.088f, 0.105f})), kHair);
    Robe(paint, Red, Red, RedD);
    Necklace(paint);
    Head(paint, Ink, 0);
    Lips(paint);
    Crown(paint, {.base = 0.305f, .halfWidth = 0.062f, .points = 5, .pointHeight = 0.036f});
    // Halfway between the suit's ink and red, so the flower differs between suits whose inks
    // differ.
    Flower(paint, Lerp(suitInk, Red, 0.5f));
}

// The jack

void Collar(CourtPainter& paint) {
    paint.Outlined(Triangle({-0.07f, 0.17f}, {0.07f, 0.17f}, {0, 0.115f}), Cream);
    // Both buttons sit on x = 0, the seam between the red and the blue half of the robe.
    for (const float button : {0.075f, 0.035f}) paint.Flat(Disc({0, button}, 0.007f), Gold);
}

void Cap(CourtPainter& paint) {
    const Shape band = Box({0, 0.289f}, {0.088f, 0.011f}, 0.005f);
    const Shape feather = Segment({0.035f, 0.318f}, {0.082f, 0.35f}, 0.008f);
    const Shape quill = Segment({0.04f, 0.32f}, {0.078f, 0.346f}, 0.0027f);
    // Cut off at 0.288, within the band that spans 0.278 to 0.3, so the band painted next hides
    // the cut.
    paint.Outlined(Above(0.288f, Ellipse({0, 0.292f}, {0.078f, 0.05f})), Blue);
    paint.Outlined(band, Gold);
    paint.Outlined(feather, Red);
    paint.Flat(quill, {0.98f, 0.6f, 0.55f}, 0.8f);
}

void Spear(CourtPainter& paint) {
    constexpr Color kWood{0.55f, 0.37f, 0.18f};
    paint.Outlined(Segment({-0.15f, 0.03f}, {-0.15f, 0.32f}, 0.0055f), kWood);
    // Painted after the shaft, whose upper end at 0.32 it covers.
    paint.Outlined(Triangle({-0.15f, 0.345f}, {-0.18f, 0.285f}, {-0.12f, 0.285f}), kSteel);
}

void Jack(CourtPainter paint) {
    constexpr Color kHair{0.5f, 0.28f, 0.12f};
    paint.Outlined(Disc({0, 0.258f}, 0.07f), kHair);
    Robe(paint, Red, Blue, BlueD);
    Collar(paint);
    Head(paint, Ink, 0);
    Lips(paint);
    Cap(paint);
    Spear(paint);
}

}  // namespace

void PaintCourt(Drawing& card, int rank, int suit, Color ink) {
    PaintFrame(card);

    const CourtPainter paint(card);
    // Any other rank would get the frame and pips without a figure; `PaintFace` sends only jack to
    // king.
    if (rank == kKing) King(paint);
    if (rank == kQueen) Queen(paint, ink);
    if (rank == kJack) Jack(paint);

    constexpr Vec2 kPipCentre{0.135f, 0.315f};
    // Last, so the pips lie over the figure. The first takes the upper right corner of the panel,
    // while the tall sceptre and spear stand at x = -0.15.
    DrawPip(card, suit, kPipCentre, 0.07f, false, ink);
    DrawPip(card, suit, -kPipCentre, 0.07f, true, ink);
}

}  // namespace Devaze::Game::ProcTex
