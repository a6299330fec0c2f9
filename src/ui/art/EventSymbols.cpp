/*
 * Draws the offers' symbols and the briefcase by stacking filled shapes on a Painter, in unit
 * coordinates with y up. Symbol makes the picture, picks one drawing function by the exact text
 * and turns the result into a sprite; Briefcase does the same on its own. Later shapes cover
 * earlier ones, so outlines come from a larger shape under a smaller one, and reordering the fills
 * changes the picture.
 */
#include "ui/art/EventArt.h"
#include "ui/art/EventPainter.h"

namespace Devaze::Game::EventArt {
namespace {

// Shared by the symbols and the briefcase. The shapes are in fractions of it, so another size
// changes just the sharpness.
constexpr int kSize = 176;
constexpr Color kPink{0.9f, 0.25f, 0.55f};

void Egg(Painter& paint) {
    constexpr Color kRim{0.86f, 0.62f, 0.1f};
    constexpr Color kShell{1, 0.82f, 0.28f};
    constexpr Color kZigzag{0.56f, 0.36f, 0.85f};
    constexpr Color kGreen{0.16f, 0.68f, 0.4f};
    paint.Fill(Ell(0.5, 0.48, 0.31, 0.44), kRim);
    // The shell sits 0.01 higher than the rim, which leaves 0.04 of rim at the bottom, 0.03 at the
    // sides and 0.02 at the top. The zigzag below is as wide as the shell's middle, from 0.22 to
    // 0.78.
    paint.Fill(Ell(0.5, 0.49, 0.28, 0.41), kShell);
    // clang-format off
    paint.Fill(Poly({{0.22, 0.5}, {0.32, 0.58}, {0.42, 0.5}, {0.5, 0.58}, {0.58, 0.5}, {0.68, 0.58}, {0.78, 0.5},
                     {0.78, 0.4}, {0.68, 0.48}, {0.58, 0.4}, {0.5, 0.48}, {0.42, 0.4}, {0.32, 0.48}, {0.22, 0.4}}),
               kZigzag);
    // clang-format on
    paint.Fill(Disc(0.38, 0.72, 0.045), kPink);
    paint.Fill(Disc(0.58, 0.76, 0.04), kGreen);
    paint.Fill(Disc(0.4, 0.26, 0.04), kPink);
    paint.Fill(Disc(0.6, 0.24, 0.045), kGreen);
}

void Bolt(Painter& paint, Color accent) {
    // The two outlines have the same six corners in the same order, the body's drawn slightly
    // inwards. Moving a corner of one needs the matching move in the other, or the border becomes
    // uneven.
    const Shape rim = Poly({{0.62, 0.97}, {0.2, 0.5}, {0.45, 0.5}, {0.34, 0.03}, {0.82, 0.58}, {0.55, 0.58}});
    const Shape body = Poly({{0.6, 0.94}, {0.24, 0.51}, {0.47, 0.51}, {0.37, 0.08}, {0.78, 0.57}, {0.53, 0.57}});
    paint.Fill(rim, Mul(accent, 0.65f));
    paint.Fill(body, accent);
}

void Fireworks(Painter& paint, Color accent) {
    paint.Fill(Star(0.5, 0.52, 0.46, 0.17, 8, 90), accent);
    // Eight tips are 45° apart, so a turn of 22° puts the inner star's tips about midway between
    // the outer ones.
    paint.Fill(Star(0.5, 0.52, 0.3, 0.12, 8, 112), Mul(accent, 1.15f));
    paint.Fill(Disc(0.5, 0.52, 0.07), kWhite);
    for (const Shape& spark : {Star(0.14, 0.82, 0.12, 0.05, 4, 90), Star(0.87, 0.2, 0.1, 0.04, 4, 90),
                               Disc(0.88, 0.84, 0.025), Disc(0.12, 0.2, 0.025)}) {
        paint.Fill(spark, accent);
    }
}

void Tree(Painter& paint) {
    constexpr Color kTrunk{0.4f, 0.24f, 0.1f};
    constexpr Color kRed{0.9f, 0.15f, 0.2f};
    constexpr Color kYellow{1, 0.85f, 0.25f};
    paint.Fill(Box(0.44, 0.04, 0.56, 0.18), kTrunk);
    // The tiers go from the bottom up, as each base hides the tip beneath it: the second starts at
    // 0.36, below the first tip at 0.5, and the third at 0.57, below 0.7.
    paint.Fill(Poly({{0.08, 0.17}, {0.92, 0.17}, {0.5, 0.5}}), {0.08f, 0.45f, 0.22f});
    paint.Fill(Poly({{0.14, 0.36}, {0.86, 0.36}, {0.5, 0.7}}), {0.11f, 0.55f, 0.27f});
    paint.Fill(Poly({{0.22, 0.57}, {0.78, 0.57}, {0.5, 0.88}}), {0.15f, 0.64f, 0.32f});
    paint.Fill(Star(0.5, 0.9, 0.1, 0.045, 5, 90), kYellow);

    paint.Fill(Disc(0.36, 0.28, 0.035), kRed);
    paint.Fill(Disc(0.64, 0.3, 0.035), kYellow);
    paint.Fill(Disc(0.47, 0.47, 0.035), kRed);
    paint.Fill(Disc(0.6, 0.62, 0.03), kYellow);
    paint.Fill(Disc(0.43, 0.7, 0.03), kRed);
}

void Heart(Painter& paint) {
    constexpr Color kBody{0.88f, 0.14f, 0.38f};
    constexpr Color kLit{0.97f, 0.28f, 0.5f};
    // The large lobes overlap between 0.46 and 0.54, and joining them fills that strip in one go.
    // The lit ones end at 0.48 and start at 0.52, so they stay apart.
    const auto lobes = [](float y, float radius) { return Or(Disc(0.31, y, radius), Disc(0.69, y, radius)); };
    paint.Fill(lobes(0.64, 0.23), kBody);
    paint.Fill(Poly({{0.09, 0.57}, {0.91, 0.57}, {0.5, 0.07}}), kBody);
    paint.Fill(lobes(0.67, 0.17), kLit);
    paint.Fill(Ell(0.27, 0.74, 0.07, 0.045), kWhite.WithAlpha(0.75f));
}

void Pumpkin(Painter& paint) {
    constexpr Color kStem{0.3f, 0.55f, 0.18f};
    constexpr Color kCandle{1, 0.9f, 0.4f};
    paint.Fill(Box(0.45, 0.74, 0.56, 0.93), kStem);
    // Hides the foot of the stem, which starts at 0.74 while this ellipse reaches 0.79.
    paint.Fill(Ell(0.5, 0.45, 0.44, 0.34), {0.8f, 0.34f, 0.04f});
    // The side ribs span 0.06 to 0.94 together, the same width as the darker body behind them,
    // which shows above and below.
    for (const float side : {0.3f, 0.7f}) paint.Fill(Ell(side, 0.45, 0.24, 0.33), {0.93f, 0.46f, 0.07f});
    paint.Fill(Ell(0.5, 0.46, 0.2, 0.34), {1, 0.58f, 0.14f});

    const Shape leftEye = Poly({{0.27, 0.54}, {0.41, 0.54}, {0.34, 0.68}});
    const Shape rightEye = Poly({{0.59, 0.54}, {0.73, 0.54}, {0.66, 0.68}});
    const Shape nose = Poly({{0.5, 0.5}, {0.45, 0.4}, {0.55, 0.4}});
    const Shape mouth =
        Poly({{0.25, 0.37}, {0.75, 0.37}, {0.67, 0.22}, {0.58, 0.31}, {0.5, 0.2}, {0.42, 0.31}, {0.33, 0.22}});
    // The face is painted on rather than erased, so it glows in one colour and doesn't show the
    // background.
    for (const Shape& hole : {leftEye, rightEye, nose, mouth}) paint.Fill(hole, kCandle);
}

void CarnivalMask(Painter& paint) {
    constexpr Color kTrim{0.98f, 0.82f, 0.22f};
    paint.Fill(Ell(0.5, 0.5, 0.47, 0.3), kTrim);
    paint.Fill(Ell(0.5, 0.5, 0.43, 0.26), {0.55f, 0.2f, 0.85f});
    paint.Fill(Ell(0.5, 0.56, 0.4, 0.17), {0.68f, 0.32f, 0.95f});

    for (const float eye : {0.31f, 0.69f}) {
        const Shape socket = Ell(eye, 0.52, 0.12, 0.075);
        // Clears the socket, fills it with trim and clears a smaller ellipse, which leaves a ring
        // 0.025 wide at the sides and 0.02 above and below. The last erasing has to follow the
        // fills, or the eye would not be transparent.
        paint.Erase(socket);
        paint.Fill(socket, kTrim);
        paint.Erase(Ell(eye, 0.52, 0.095, 0.055));
    }

    constexpr Color kGreenFeather{0.12f, 0.66f, 0.33f};
    paint.Fill(Ell(0.86, 0.82, 0.05, 0.16), kGreenFeather);
    paint.Fill(Ell(0.76, 0.85, 0.045, 0.14), kTrim);
    paint.Fill(Ell(0.94, 0.72, 0.04, 0.12), kPink);
}

Shape Handle() {
    // The box is kept for its bounds alone and its test is replaced. They fit the half ring
    // exactly: radius 0.2 about (0.5, 0.62), cut off below 0.6. If the ring grows, the box has to
    // grow too.
    Shape handle = Box(0.3, 0.6, 0.7, 0.82);
    handle.contains = [](Vec2 at) {
        const Vec2 onUnitCircle = (at - Vec2{0.5f, 0.62f}) / 0.2f;
        const float squared = glm::dot(onUnitCircle, onUnitCircle);
        // Compares squares, so 0.62 stands for an inner radius of about 0.79 of the outer one, or
        // 0.157.
        return squared >= 0.62f && squared <= 1 && at.y >= 0.6f;
    };
    return handle;
}

}  // namespace

Sprite Symbol(std::string_view symbol, Color accent) {
    Painter paint(kSize);
    if (symbol == "ovo") {
        Egg(paint);
    } else if (symbol == "raio") {
        Bolt(paint, accent);
    } else if (symbol == "fogos") {
        Fireworks(paint, accent);
    } else if (symbol == "arvore") {
        Tree(paint);
    } else if (symbol == "coracao") {
        Heart(paint);
    } else if (symbol == "abobora") {
        Pumpkin(paint);
    } else if (symbol == "mascara") {
        CarnivalMask(paint);
    } else {
        // Leaves before any texture is made from the blank picture.
        return {};
    }
    return paint.ToSprite();
}

Sprite Briefcase() {
    constexpr Color kGold{0.95f, 0.76f, 0.28f};
    constexpr Color kLeather{0.42f, 0.18f, 0.08f};
    const Shape rim = RBox(0.04, 0.08, 0.96, 0.66, 0.07);
    const Shape body = RBox(0.065, 0.105, 0.935, 0.64, 0.06);
    const Shape lid = RBox(0.065, 0.44, 0.935, 0.64, 0.06);
    // Lies across the lid's lower edge at 0.44 and hides it.
    const Shape seam = Box(0.065, 0.425, 0.935, 0.445);
    const auto cornerGuard = [](float x, float y) { return RBox(x, y, x + 0.13f, y + 0.12f, 0.04); };
    const Shape clasp = RBox(0.43, 0.36, 0.57, 0.55, 0.03);
    const Shape lock = RBox(0.46, 0.4, 0.54, 0.5, 0.02);

    Painter paint(kSize);
    // Goes first, because the rim's top at 0.66 has to cover the handle's feet at 0.6.
    paint.Fill(Handle(), Mul(kGold, 0.85f));
    paint.Fill(rim, Mul(kGold, 0.7f));
    paint.Fill(body, kLeather);
    paint.Fill(lid, Mul(kLeather, 1.28f));
    paint.Fill(seam, Mul(kGold, 0.9f));
    for (const float y : {0.08f, 0.54f}) {
        // The guards are 0.13 × 0.12, so these positions end at 0.96 and 0.66, flush with the
        // rim's far corners.
        for (const float x : {0.04f, 0.83f}) paint.Fill(cornerGuard(x, y), kGold);
    }
    paint.Fill(clasp, kGold);
    paint.Fill(lock, Mul(kGold, 0.55f));
    return paint.ToSprite();
}

}  // namespace Devaze::Game::EventArt
