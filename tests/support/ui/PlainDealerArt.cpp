/*
 * Paints a crude set of dealer pictures out of thick round-ended lines and registers them as
 * temporary assets. A table lists each piece by name with its strokes; the constructor draws the
 * strokes of one piece in turn into a fresh bitmap. Later strokes overwrite earlier ones, so their
 * order decides what lies on top. Coordinates are those of the design square, and only the drawing
 * turns them into pixels.
 */
#include "support/ui/PlainDealerArt.h"

#include <algorithm>

#include <glm/common.hpp>

namespace Devaze::Testing {
namespace {

using namespace Platform;

/// The puppet stretches its pictures over a square of 512, so small ones do, and are quick to write.
constexpr int kSide = 128;
// 512 / 128 gives 4 design units to a pixel.
constexpr float kDesignPerPixel = 512.f / kSide;

constexpr uint32_t kVest = 0x8A1C2E, kShirt = 0xF2F2F6, kSleeve = 0xC9CEDD, kSkin = 0xE0A072, kDark = 0x2A1A1A;

/// A thick line with round ends, in the square of 512 from its top-left corner.
struct Stroke {
    Vec2 from;
    Vec2 to;
    float radius;
    uint32_t rgb;
};

// The strokes are listed from back to front.
struct Piece {
    std::string_view name;
    std::vector<Stroke> strokes;
};

// The line is one unit long and not a point, because `Draw` divides by its squared length.
Stroke Dot(Vec2 centre, float radius, uint32_t rgb) {
    return {centre, centre + Vec2{0, 1}, radius, rgb};
}

std::vector<Stroke> Eyes(float radius, uint32_t rgb) {
    return {Dot({228, 130}, radius, rgb), Dot({284, 130}, radius, rgb)};
}

/// The corners of the mouth lie `lift` above its middle.
std::vector<Stroke> Head(float eyeRadius, float lift, float mouthRadius = 5) {
    std::vector<Stroke> strokes = Eyes(eyeRadius, kDark);
    // The face goes in front of the list so that it is painted first. Appended, it would cover the
    // eyes.
    strokes.insert(strokes.begin(), {{256, 125}, {256, 155}, 72, kSkin});
    // A thicker mouth gets shorter arms, so its outer edge stays 33 from the middle: radius 5
    // gives 28, radius 22 gives 11.
    const float halfWidth = 33 - mouthRadius;
    for (const float side : {-1.f, 1.f}) {
        // Y grows downward here, so the lift is subtracted: 14 puts the corners at 174, a smile,
        // and -14 at 202.
        strokes.push_back({{256, 188}, {256 + side * halfWidth, 188 - lift}, mouthRadius, kDark});
    }
    return strokes;
}

std::vector<Piece> Pieces() {
    // Shared by the three hands. The card is painted before it and so lies under the palm.
    const Stroke palm{{280, 392}, {252, 393}, 19, kSkin};
    return {
        {"corpo", {{{256, 345}, {256, 512}, 120, kVest}, {{256, 240}, {256, 320}, 22, kShirt}}},
        {"cabeca_neutra", Head(10, 0)},
        {"cabeca_sorriso", Head(10, 14)},
        {"cabeca_triste", Head(10, -14)},
        {"cabeca_surpresa", Head(14, 0, 22)},
        {"cabeca_piscando", Head(4, 14)},
        {"palpebras", Eyes(13, 0xBD7F55)},
        {"braco_sup", {{{360, 282}, {380, 395}, 28, kShirt}}},
        {"antebraco", {{{380, 395}, {290, 392}, 22, kSleeve}}},
        {"mao_aberta", {palm}},
        {"mao_carta", {{{240, 375}, {240, 411}, 18, 0x3F6FE0}, palm}},
        {"mao_flick", {palm, {{255, 393}, {225, 380}, 7, kSkin}}},
    };
}

void Draw(Bitmap& picture, const Stroke& stroke) {
    const Vec2 along = stroke.to - stroke.from;
    // Strokes may reach past the square, so pixels are clamped: the body ends at 512 + 120 = 632,
    // which is pixel 158 and becomes 127.
    const auto pixel = [](float design) { return Clamp(ToInt(design / kDesignPerPixel), 0, kSide - 1); };
    const Vec2 low = glm::min(stroke.from, stroke.to) - stroke.radius;
    const Vec2 high = glm::max(stroke.from, stroke.to) + stroke.radius;
    for (int row = pixel(low.y); row <= pixel(high.y); ++row) {
        for (int column = pixel(low.x); column <= pixel(high.x); ++column) {
            // The middle of the pixel in design units, relative to the start of the stroke.
            const Vec2 point = Vec2{column + 0.5f, row + 0.5f} * kDesignPerPixel - stroke.from;
            // The closest point on the line, held between its two ends. Measuring from there gives
            // the round caps.
            const Vec2 nearest = along * Clamp01(glm::dot(point, along) / glm::dot(along, along));
            if (glm::distance(point, nearest) > stroke.radius) continue;
            // Rows are counted from the top here and from the bottom in the bitmap, so row 0 is
            // written to row 127.
            picture.At(column, kSide - 1 - row) = Color32::From(Color::Hex(stroke.rgb));
        }
    }
}

}  // namespace

PlainDealerArt::PlainDealerArt(std::initializer_list<std::string_view> without) {
    for (const Piece& piece : Pieces()) {
        // A piece left out is never registered, so the others keep their names and pictures.
        if (std::ranges::count(without, piece.name) > 0) continue;
        Bitmap picture(kSide, kSide);
        for (const Stroke& stroke : piece.strokes) Draw(picture, stroke);
        _assets.AddPicture("DealerArt/dealer_" + std::string(piece.name), picture);
    }
}

}  // namespace Devaze::Testing
