/*
 * Paints small textures pixel by pixel. Each function hands Make a lambda that gives the colour of
 * one pixel, with row 0 at the bottom. Except in Suit and Ticks, the outline is a signed distance
 * in pixels, negative inside, from which soft edges, borders and glows are derived.
 */
#include "ui/art/Shapes.h"

namespace Devaze::Game::ProcTex {

TexturePtr RoundedRect(int width, int height, float radius, Color fill, Color border, float borderWidth) {
    return Make(width, height, [=](int x, int y) {
        return Compose(fill, border, RoundedSdf(x, y, width, height, radius), borderWidth);
    });
}

TexturePtr RoundedRectGradient(int width, int height, float radius) {
    return Make(width, height, [=](int x, int y) {
        const float up = (y + 0.5f) / height;
        // The extra slope above 0.82 brightens the top: the grey is 0.95 there and meets the cap
        // of 1 near 0.88.
        const float grey = std::min(1.f, 0.74f + 0.26f * up + std::max(up - 0.82f, 0.f) * 0.5f);
        return Color{grey, grey, grey, Cov(RoundedSdf(x, y, width, height, radius))};
    });
}

TexturePtr Circle(int size, Color fill, Color border, float borderWidth) {
    const float centre = size / 2.f;
    return Make(size, size, [=](int x, int y) {
        // The radius is a pixel short of half the size, 31 for 64, which leaves the soft edge
        // room.
        return Compose(fill, border, Length(x + 0.5f - centre, y + 0.5f - centre) - (centre - 1), borderWidth);
    });
}

TexturePtr Suit(int suit, int size) {
    // InsideSuit only answers yes or no, so nine samples per pixel soften the edge: 5 hits give an
    // alpha of 0.56.
    const auto sampleAt = [=](int pixel, int third) { return (pixel + (third + 0.5f) / 3) / size * 2 - 1; };
    return Make(size, size, [=](int x, int y) {
        int hits = 0;
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) hits += InsideSuit(suit, sampleAt(x, column), sampleAt(y, row));
        }
        return kWhite.WithAlpha(hits / 9.f);
    });
}

TexturePtr PanelFrame(int width, int height, float radius) {
    constexpr Color kTop = Hex(0x0B1A5A).WithAlpha(0.97f);
    constexpr Color kBottom = Hex(0x050C30).WithAlpha(0.97f);
    constexpr Color kFrame{0.788f, 0.627f, 0.298f};
    return Make(width, height, [=](int x, int y) {
        const float edge = RoundedSdf(x, y, width, height, radius);
        const float up = (y + 0.5f) / height;
        const float highlight = Band(edge, -2.4f, -3.8f) * 0.18f * Sstep(0.5f, 0.9f, up);
        const Color body = Layer(Lerp(kBottom, kTop, up), kWhite, highlight);
        return Covered(Layer(body, kFrame, Band(edge, 0, -2.4f)), Cov(edge));
    });
}

TexturePtr Ticks(int width, int height, int period) {
    return Make(width, height, [=](int x, int y) {
        // A period of 0 must not reach the modulo; it gives one line, on rows 0 and 1. A period of
        // 6 adds rows 6, 7, 12, 13 and so on.
        const bool onTick = x >= 3 && x < width - 3 && (period == 0 ? y : y % period) <= 1;
        return onTick ? Color{0.02f, 0.04f, 0.14f, 0.75f} : kClear;
    });
}

TexturePtr SoftGlow(int size, float inset, float radius, Color color) {
    const float side = size - 2 * inset;
    return Make(size, size, [=](int x, int y) {
        const float away = RoundedSdf(x - inset, y - inset, side, side, radius);
        // The exponential never reaches 0: with an inset of 20 it is still 0.08 at the border, so
        // the second factor ends the glow there.
        const float falloff = away <= 0 ? 1 : std::exp(-away / 8) * (1 - Sstep(0.7f * inset, inset, away));
        return color.WithAlpha(0.9f * falloff);
    });
}

TexturePtr TicketIcon(int size, Color main) {
    const int rows = RoundToInt(size * 0.62f);
    const float width = size * 0.97f;
    const float height = rows * 0.95f;
    const Color top = Lerp(main, kWhite, 0.4f);
    const Color rim = Lerp(main, kBlack, 0.62f);

    return Make(size, rows, [=](int column, int row) {
        const float x = column + 0.5f - (size - width) / 2;
        const float y = row + 0.5f - (rows - height) / 2;
        // Positive inside a disc at the middle of the left or right side; the maximum below cuts
        // both discs out of the ticket.
        const float notch = 0.17f * height - std::min(Length(x, y - height / 2), Length(x - width, y - height / 2));
        const float edge = std::max(RoundedSdf(x, y, width, height, 0.14f * height), notch);
        if (edge >= 0.5f) return kClear;

        Color color = Lerp(Lerp(main, top, Sstep(0.15f, 1, y / height)), rim, (edge + 3.2f) / 1.4f);

        // Every other eighth of the height is painted, which makes four dashes.
        const bool onDash = Repeat(y / (height / 8), 2) < 1;
        if (onDash) color = Over(color, kWhite, Cov(std::abs(x - 0.7f * width) - 1.2f) * 0.8f);

        const float emblemSize = 0.26f * height;
        const bool onEmblem = InsideSuit(kSpades, (x - 0.3f * width) / emblemSize, (y - 0.5f * height) / emblemSize);
        if (onEmblem) color = Over(color, Lerp(rim, kBlack, 0.2f), 0.85f);

        for (int line = 0; line < 3; ++line) {
            const float halfLength = (line == 1 ? 0.12f : 0.17f) * width;
            // Centring each line half its length past 0.76 of the width aligns the left ends; the
            // ticket's edge trims the right ones.
            const float along = std::abs(x - (0.76f * width + halfLength)) - halfLength;
            const float across = std::abs(y - (0.34f + 0.16f * line) * height) - 0.025f * height;
            color = Over(color, rim, Cov(std::max(along, across)) * 0.75f);
        }
        return color.WithAlpha(Cov(edge));
    });
}

}  // namespace Devaze::Game::ProcTex
