/*
 * Paints the panels, boxes, buttons and backdrops of the style kit, each into a new texture. The
 * rounded shapes other than the button go through RoundedSquare, which hands a shading function
 * the pixel's centre, its distance to the outline and its height, and then softens the outline.
 * Within a painter the colour is built from the lowest layer up, so the order of the Layer calls
 * decides what covers what. The button consists of two offset shapes and therefore calls Make
 * itself.
 */
#include "ui/art/LuxArt.h"

#include "ui/art/Surfaces.h"
#include "ui/kit/Palette.h"

namespace Devaze::Game::ProcTex {
namespace {

constexpr Color kGoldLine{0.788f, 0.627f, 0.298f};
constexpr Color kPaleGold{0.957f, 0.863f, 0.576f};
constexpr Color kBrownLine{0.165f, 0.118f, 0.024f};

/// A rounded square whose colour is `shade(x, y, edge, up)`: `edge` is the distance to its outline, and `up` runs
/// from 0 at the bottom to 1 at the top.
template <class Shade>
TexturePtr RoundedSquare(int size, float radius, Shade shade) {
    // RoundedSdf adds the half pixel itself and so takes the raw x and y, while the shade gets
    // them already moved to the pixel's centre. Coverage multiplies the alpha last, so a shade may
    // return a translucent colour.
    return Make(size, size, [=](int x, int y) {
        const float edge = RoundedSdf(x, y, size, size, radius);
        return Covered(shade(x + 0.5f, y + 0.5f, edge, (y + 0.5f) / size), Cov(edge));
    });
}

// `down` runs from 0 at the top to 1 at the bottom. The step between the two gradients is spread
// over the middle 4% of the face: on a face 58 pixels high, a little over 2 pixels.
Color FaceGradient(const ButtonLook& look, float down) {
    if (down < 0.48f) return Lerp(look.top, look.aboveMiddle, down / 0.48f);
    if (down < 0.52f) return Lerp(look.aboveMiddle, look.belowMiddle, (down - 0.48f) / 0.04f);
    return Lerp(look.belowMiddle, look.bottom, (down - 0.52f) / 0.48f);
}

}  // namespace

TexturePtr LuxPanel(int size, float radius, bool highlight) {
    constexpr Color kTop = Hex(0x142C80).WithAlpha(0.94f);
    constexpr Color kBottom = Hex(0x07103A).WithAlpha(0.97f);
    constexpr Color kDark{0.04f, 0.024f, 0, 0.92f};
    // The frame is three bands counted inwards from the outline: hairline, dark line, gold ring.
    // They end at 1, 3 and 5 pixels, or at 2, 4 and 6 when highlighted.
    const float hairlineEnd = highlight ? 2 : 1;
    const float darkEnd = hairlineEnd + 2;
    const float frameEnd = darkEnd + 2;
    const float studSize = highlight ? 4.2f : 3.2f;
    const Color hairline = kPaleGold.WithAlpha(highlight ? 0.55f : 0.4f);
    const Color ring = highlight ? kPaleGold : kGoldLine;

    return RoundedSquare(size, radius, [=](float x, float y, float edge, float up) {
        const float depth = std::max(-edge - frameEnd, 0.f);
        // Both the blue glow and the dark shade below start at the inner side of the frame and
        // fade with depth; under the frame itself the depth is held at 0.
        Color color = Layer(Lerp(kBottom, kTop, up), {0.27f, 0.43f, 1, 0.2f}, std::exp(-depth / 14));
        color = Layer(color, kWhite, Band(edge, -0.2f - frameEnd, -1.7f - frameEnd) * 0.2f * Sstep(0.55f, 0.95f, up));
        // Beside the frame the shade has a strength of 0.3 at the bottom and 0.165 at the top.
        color = Layer(color, kBlack, ((1 - up) * 0.45f + 0.55f) * std::exp(-depth / 5) * 0.3f);

        color = Layer(color, hairline, Band(edge, 0, -hairlineEnd));
        color = Layer(color, kDark, Band(edge, -hairlineEnd, -darkEnd));
        // This only makes a difference when highlighted: the lower half of the ring is then dulled
        // halfway to the darker gold. Otherwise both choices are the same colour.
        color = Layer(color, up > 0.5f ? ring : Lerp(ring, kGoldLine, 0.5f), Band(edge, -darkEnd, -frameEnd));

        // Taking the nearer side on both axes mirrors one diamond into the four corners, 16 pixels
        // in from each side. With its dark rim the larger stud reaches about 22 pixels in, so a
        // slicing border must be wider than that to keep it from stretching.
        const float stud = std::abs(std::min(x, size - x) - 16) + std::abs(std::min(y, size - y) - 16) - studSize;
        color = Layer(color, kDark, Cov(stud - 1.6f) * 0.9f);
        return Layer(color, Lerp(ring, kWhite, 0.12f), Cov(stud));
    });
}

TexturePtr LuxBox(int size, float radius, const BoxLook& look) {
    return RoundedSquare(size, radius, [=](float, float, float edge, float up) {
        // `highlight` scales this line and the gloss, so 0 removes both but leaves the shadow. The
        // gloss is full between 0.72 and 0.9 of the height and gone at the top.
        const float innerLine = Band(edge, -look.ringWidth, -1.4f - look.ringWidth) * Sstep(0.45f, 0.9f, up);
        const float gloss = 0.16f * Sstep(0.5f, 0.72f, up) * (1 - Sstep(0.9f, 1, up));
        const float innerShadow = (1 - up) * std::exp(-std::max(-edge - look.ringWidth, 0.f) * 0.25f) * 0.2f;

        Color color = Layer(Lerp(look.bottom, look.top, up), kWhite, innerLine * look.highlight);
        color = Layer(color, kWhite, gloss * look.highlight);
        color = Layer(color, kBlack, innerShadow);
        // The ring goes on last, so it hides whatever the gradient, gloss and shadow left beneath
        // it.
        return Layer(color, look.ring, Band(edge, 0, -look.ringWidth));
    });
}

TexturePtr LuxWell(int size, float radius) {
    return RoundedSquare(size, radius, [=](float, float y, float edge, float up) {
        const float reflection = Band(edge, -1.3f, -2.8f) * 0.22f * (1 - Sstep(0.15f, 0.5f, up));
        // The shadow falls from the top edge, as in a recess, and the reflection sits on the lower
        // edge.
        Color color = Layer(Lerp(Hex(0x0A1650), Lux::Navy, up), kBlack, std::exp(-(size - y) / 7) * 0.55f);
        color = Layer(color, kPaleGold.WithAlpha(0.3f), Band(edge, 0, -1.3f));
        return Layer(color, {0.45f, 0.62f, 1}, reflection);
    });
}

TexturePtr LuxCapsule(int size) {
    // A radius of half the size turns the square into a disc, which becomes a capsule when sliced
    // through its middle.
    return RoundedSquare(size, size / 2.f, [=](float, float y, float edge, float up) {
        const Color body = Layer(Lerp(Lux::Navy, Lux::NavyHi, 1 - up), kBlack, std::exp(-(size - y) / 9) * 0.6f);
        return Layer(Layer(body, kBrownLine, Band(edge, -2, -4)), kGoldLine, Band(edge, 0, -2));
    });
}

TexturePtr LuxButton(int size, float radius, const ButtonLook& look) {
    const float faceHeight = size - Ledge;
    return Make(size, size, [=](int x, int y) {
        // The face is Ledge pixels shorter than the picture and moved up by as much. The ledge is
        // the same shape left at the bottom, so it shows only below the face and round its lower
        // corners.
        const float edge = RoundedSdf(x, y - Ledge, size, faceHeight, radius);
        const Color ledge = look.ledge.WithAlpha(Cov(RoundedSdf(x, y, size, faceHeight, radius)));
        // In these rows the face is at least half a pixel away, where its coverage is 0, so
        // nothing of it is lost.
        if (y < Ledge && edge > 0) return ledge;

        const float up = Clamp01((y - Ledge + 0.5f) / faceHeight);
        const float gloss = look.shine * 0.2f * Sstep(0.5f, 0.78f, up) * (1 - Sstep(0.9f, 1, up));
        const float bottomLine = Band(edge, -1.2f, -3.2f) * 0.16f * (1 - Sstep(0.05f, 0.3f, up));
        const float topLine = Band(edge, -1, -2.4f) * look.shine * Sstep(0.6f, 0.95f, up);

        Color face = Layer(FaceGradient(look, 1 - up).WithAlpha(1), kWhite, gloss);
        face = Layer(Layer(face, kBlack, bottomLine), kWhite, topLine);
        // The ledge is the under layer, so at the soft lower outline the face blends into it and
        // not into transparency.
        return Layer(ledge, Lerp(face, look.outline, Band(edge, 0, -1.2f)), Cov(edge));
    });
}

TexturePtr LuxHeader(int height) {
    const int rows = height + 32;
    return Make(4, rows, [=](int, int y) {
        // Rows are counted from the top here. For a height of 56 the picture has 88 rows: 56 of
        // bar, 2 of gold, 2 of brown and 28 of shadow.
        const float down = rows - (y + 0.5f);
        const float below = down - height;
        if (below < 0)
            return Layer(Lerp(Lux::NavyHi, Lux::Navy, down / height), kWhite, (1 - Sstep(0, 3, down)) * 0.07f);
        if (below < 2) return kGoldLine;
        if (below < 4) return kBrownLine;
        // The shadow starts at an alpha of 0.55 and is down to about 0.03 in the last row, so it
        // ends without a visible edge.
        return Color{0, 0, 0.02f, 0.55f * std::exp(-(below - 4) / 9)};
    });
}

TexturePtr LuxBackdrop(int width, int height) {
    constexpr Color kCentre = Hex(0x17409F);
    constexpr Color kMiddle = Hex(0x0B2068);
    constexpr Color kEdge = Hex(0x050B1F);
    // The width alone sets the scale, so the layout below fits a 16:9 picture: 960 by 540 pixels
    // cover the 1920 by 1080 stage at 2 units each.
    const float scale = 1920.f / width;

    return Make(width, height, [=](int column, int row) {
        // In stage units, from the top left.
        const float x = (column + 0.5f) * scale;
        const float y = (height - row - 0.5f) * scale;

        const float glow = Length((x - 960) / 1300, (y - 432) / 760);
        Color color =
            glow < 0.46f ? Lerp(kCentre, kMiddle, glow / 0.46f) : Lerp(kMiddle, kEdge, (glow - 0.46f) / 0.54f);

        const float cellX = Repeat(x, 64);
        const float cellY = Repeat(y, 64);
        // Each cell of 64 units holds two whole rings, which stay 5.5 units clear of its sides.
        // Neighbouring cells therefore need no look.
        const float ring = std::min(RingDist(cellX, cellY, 16, 16), RingDist(cellX, cellY, 48, 48));
        color = Lerp(color, Hex(0xD9B15C), (1 - Sstep(0.4f, 1.6f, ring)) * 0.15f);

        // Dividing by the square root of 2 makes the corners 1. Darkening starts at 0.52 and
        // leaves 30% of the colour there.
        const float vignette = Clamp01((Length((x - 960) / 960, (y - 540) / 540) / 1.4142f - 0.52f) / 0.48f);
        return Lifted(color.Shaded(1 - 0.7f * vignette), Speckle(column, row, 0.01f));
    });
}

TexturePtr GoldPill(int size) {
    return RoundedSquare(size, size / 2.f, [](float, float, float edge, float up) {
        const Color gold = Layer(GoldRamp(0.42f + 0.56f * up), kWhite, Sstep(0.55f, 0.95f, up) * 0.22f);
        // The weight is 0 at 1.8 pixels inside the outline and 1 at 0.8, and it goes far below 0
        // towards the middle, so the rim counts on Lerp clamping it.
        return Lerp(gold, Color{0.34f, 0.21f, 0.04f}, edge + 1.8f);
    });
}

TexturePtr TintGreys(const Bitmap& picture, Color color) {
    // Capturing by reference is enough, because Make calls the function for the last time before
    // it returns.
    return Make(picture.Width(), picture.Height(), [&](int x, int y) {
        const Color32 pixel = picture.At(x, y);
        const auto [darkest, lightest] = std::minmax({pixel.r, pixel.g, pixel.b});
        // The spread of the channels tells grey from colour: (100, 110, 118) is tinted, (100, 110,
        // 119) is kept.
        if (lightest - darkest > 18) return pixel.ToColor();

        // A grey of 168 becomes exactly `color`. A grey of 84 gives half its brightness, and one
        // of 210 goes 35% of the way to white, so bevels survive the tint.
        const float light = lightest / 168.f;
        const Color tinted = light <= 1 ? color.Shaded(light) : Lerp(color, kWhite, (light - 1) * 1.4f);
        return tinted.WithAlpha(pixel.ToColor().a);
    });
}

}  // namespace Devaze::Game::ProcTex
