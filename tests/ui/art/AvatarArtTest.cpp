/*
 * Checks the generated portraits and frames, and the shapes they are drawn with. Most tests start
 * from one plain look, change a single field and compare whole pictures, which shows whether a
 * choice is visible without fixing how it is drawn. Others read single pixels at points from -1 to
 * 1 across the picture, with 0 in the centre and y upwards. The shape tests compare drawing within
 * a shape's bounds to drawing every pixel, and check distances by hand-worked numbers.
 */
#include "ui/art/AvatarArt.h"

#include <gtest/gtest.h>

#include "ui/art/avatar/AvatarPainter.h"

namespace Devaze::Game::ProcTex {
namespace {

using namespace Sdf;

constexpr int kSize = 96;

// The fields left out keep their defaults. Colours differ from one another, so a pixel's colour
// tells which part of the figure it belongs to.
const AvatarLook kPlain{.skin = Hex(0xE0A072),
                        .hair = Hex(0x7C4A26),
                        .eyes = Hex(0x3C86E0),
                        .outfit = Hex(0x1E8A5A),
                        .accent = Hex(0xC8283C),
                        .bgIn = Hex(0x599CFF),
                        .bgOut = Hex(0x1A3899),
                        .lip = Hex(0xD7263D),
                        .hat = Hex(0x6A3DB8)};

// The look is taken by value, so the one passed in stays unchanged. The type_identity_t keeps the
// value out of deduction: the field's type comes from the member pointer alone, and the value
// converts to it.
template <class Field>
AvatarLook With(AvatarLook look, Field AvatarLook::* field, std::type_identity_t<Field> value) {
    look.*field = value;
    return look;
}

Color32 PixelAt(const TexturePtr& picture, float u, float v) {
    // Maps -1 to 1 onto the pixels: on 96 pixels, u = 0 gives column 48. A u or v of 1 would give
    // 96, one past the last pixel, so callers stay below it.
    return picture->Pixels().At(ToInt((u + 1) / 2 * picture->Width()), ToInt((v + 1) / 2 * picture->Height()));
}

bool Same(const TexturePtr& a, const TexturePtr& b) {
    return std::ranges::equal(a->Pixels().Pixels(), b->Pixels().Pixels());
}

/// Whether giving the field that value changes the portrait.
template <class Field>
bool Shows(const AvatarLook& look, Field AvatarLook::* field, std::type_identity_t<Field> value) {
    return !Same(Avatar(look, kSize), Avatar(With(look, field, value), kSize));
}

// Draws each kind from 0 to last and counts the pictures that differ from those kept so far. The
// enumerators must therefore run without gaps, and last must be the highest; a kind added after it
// goes untested until the call is changed.
template <class Kind>
int DistinctPortraits(Kind AvatarLook::* field, Kind last, const AvatarLook& look = kPlain) {
    std::vector<TexturePtr> distinct;
    for (int kind = 0; kind <= static_cast<int>(last); ++kind) {
        const TexturePtr portrait = Avatar(With(look, field, static_cast<Kind>(kind)), 48);
        if (std::ranges::none_of(distinct, [&](auto& other) { return Same(portrait, other); })) {
            distinct.push_back(portrait);
        }
    }
    return Count(distinct);
}

TEST(AvatarArtTest, APortraitIsADiscWithTheFaceAboveTheClothes) {
    const TexturePtr portrait = Avatar(kPlain, kSize);
    const float radius = kSize / 2.0f;  // the disc fills the square, centred in it
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Distance from the pixel's centre to the edge of the disc, negative inside. Cov turns
            // it into the share of the pixel that is covered, which gives the smooth edge.
            const float beyondEdge = Length(x + 0.5f - radius, y + 0.5f - radius) - radius;
            ASSERT_NEAR(portrait->Pixels().At(x, y).a, 255 * Cov(beyondEdge), 1) << x << ", " << y;
        }
    }
    EXPECT_EQ(PixelAt(portrait, 0, 0.5f), Color32::From(kPlain.skin));
    EXPECT_EQ(PixelAt(portrait, 0.164f, 0.092f), Color32::From(InkCanvas::InkC));
    EXPECT_EQ(PixelAt(portrait, -0.34f, -0.6f), Color32::From(kPlain.outfit));
}

TEST(AvatarArtTest, EveryChoiceHasAPictureOfItsOwn) {
    EXPECT_EQ(DistinctPortraits(&AvatarLook::hairStyle, HairStyle::Tufts), 12);  // the two long styles are alike
    EXPECT_EQ(DistinctPortraits(&AvatarLook::hatKind, HatKind::Headphones), 9);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::mustache, MustacheKind::Handlebar), 4);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::beard, BeardKind::Goatee), 5);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::glasses, GlassesKind::EyePatch), 6);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::outfitKind, OutfitKind::Striped), 6);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::tieKind, TieKind::Bow), 3);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::mouth, MouthKind::Surprised), 5);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::earrings, EarringKind::Hoops), 3);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::suitIcon, kSpades), 4);
    const AvatarLook hairy = With(kPlain, &AvatarLook::hairStyle, HairStyle::Short);
    EXPECT_EQ(DistinctPortraits(&AvatarLook::hairline, HairlineKind::Fringe, hairy), 3);
}

TEST(AvatarArtTest, SomeChoicesShowOnlyWithOthers) {
    // Women show the lip colour, but a flat mouth hides it even then. The pairs below work alike:
    // one look where the field shows and one where it has no effect.
    const AvatarLook woman = With(kPlain, &AvatarLook::fem, true);
    EXPECT_TRUE(Shows(woman, &AvatarLook::lip, kWhite));
    EXPECT_FALSE(Shows(kPlain, &AvatarLook::lip, kWhite));
    EXPECT_FALSE(Shows(With(woman, &AvatarLook::mouth, MouthKind::Flat), &AvatarLook::lip, kWhite));

    EXPECT_TRUE(Shows(With(woman, &AvatarLook::outfitKind, OutfitKind::Dress), &AvatarLook::necklace, true));
    EXPECT_FALSE(Shows(woman, &AvatarLook::necklace, true));

    // A slight droop of the lids changes nothing; between 0.2 and 0.4 it begins to show.
    EXPECT_TRUE(Shows(kPlain, &AvatarLook::lids, 0.4f));
    EXPECT_FALSE(Shows(kPlain, &AvatarLook::lids, 0.2f));

    EXPECT_TRUE(Shows(With(kPlain, &AvatarLook::hatKind, HatKind::Cap), &AvatarLook::hat, kWhite));
    EXPECT_FALSE(Shows(With(kPlain, &AvatarLook::hatKind, HatKind::Crown), &AvatarLook::hat, kWhite));
    EXPECT_FALSE(Shows(With(kPlain, &AvatarLook::robot, true), &AvatarLook::hatKind, HatKind::Cap));
}

TEST(AvatarArtTest, OnlyTheFirstEighteenNumbersAreHandSet) {
    // The hand-set seeds are 7919 * n + 13 for n from 1 to 18: 7932 is n = 1 and 142555 is n = 18.
    // The seeds below are the near misses: n = 0, one past n = 1, n = 19 and n = -1. INT32_MIN is
    // there because taking 13 from it overflows an int.
    EXPECT_TRUE(Same(Avatar(7932, 48), Avatar(AvatarLook::Curated(1), 48)));
    EXPECT_TRUE(Same(Avatar(142555, 48), Avatar(AvatarLook::Curated(18), 48)));
    for (const int seed : {13, 7933, 150474, -7906, INT32_MIN}) {
        EXPECT_TRUE(Same(Avatar(seed, 48), Avatar(AvatarLook::FromSeed(seed), 48))) << seed;
    }
}

TEST(AvatarArtTest, AFigureWithoutBackgroundStandsFree) {
    AvatarPainter painter(kPlain, kSize);
    painter.Person();
    EXPECT_EQ(painter.At(kSize / 8, kSize / 2), kClear);
    EXPECT_EQ(painter.At(kSize / 2, kSize / 2).a, 1);
    // The pixel's centre is about 59 pixels from the middle, beyond the disc's radius of 48, so
    // the figure by itself isn't clipped to the disc.
    EXPECT_EQ(painter.At(kSize / 8, 0).a, 1);  // a shoulder outside the disc
}

/// Paints the shape as it is, and again with no bounds to skip pixels by.
void ExpectNothingSkipped(const char* name, const Shape auto& shape) {
    // At size 9 a pixel is 2 / 9 = 0.22 wide, more than some shapes are thick, so bounds that
    // forget the soft edge are found out there.
    for (const int size : {9, 64}) {
        InkCanvas quick(size), thorough(size);
        quick.Ink(shape, kWhite);
        thorough.Ink(Custom{shape, [](float) { return Bounds{}; }}, kWhite);
        for (int i = 0; i < size * size; ++i) {
            ASSERT_EQ(quick.At(i % size, i / size), thorough.At(i % size, i / size)) << name << " at size " << size;
        }
    }
}

TEST(AvatarArtTest, BoundsSkipNoPixelThatAShapeReaches) {
    const Ellipse flat{0.1f, 0.5f, 0.6f, 0.08f};
    const Disc disc{-0.2f, 0.1f, 0.3f};
    ExpectNothingSkipped("flat ellipse", flat);
    ExpectNothingSkipped("box over the edge", Box{0.8f, -0.9f, 0.4f, 0.3f, 0.1f});
    ExpectNothingSkipped("stroke", Seg{0.5f, 0.4f, -0.3f, -0.2f, 0.1f});
    ExpectNothingSkipped("curve", Bez({-0.5f, 0}, {0, 0.9f}, {0.5f, 0}, 0.05f));
    ExpectNothingSkipped("triangle", Tri{{0, 0.6f}, {-0.4f, 0}, {0.5f, -0.3f}});
    ExpectNothingSkipped("union", flat | disc);
    ExpectNothingSkipped("cut", disc & Above{0} & Below{0.2f});
    // A smooth minimum of two equal distances is smaller than either, so the blend reaches beyond
    // the disc itself. The disc's own bounds would be too tight.
    ExpectNothingSkipped("blend", SMin(disc, disc, 0.6f));
    ExpectNothingSkipped("moved ring", Moved(Ring(disc, 0.2f), 0.3f, -0.2f));
    ExpectNothingSkipped("grown", Grown(flat, 0.1f));
    ExpectNothingSkipped("shrunk", Shrunk(flat, 0.06f));
}

TEST(AvatarArtTest, TrianglesOfEitherWindingHaveAnInside) {
    // The same 3-4-5 triangle, listed in both directions. Its inscribed circle has radius (3 + 4 -
    // 5) / 2 = 1 and centre (1, 1), hence -1 there. Outside, (2, -2) is 2 below an edge, and (7,
    // -4) is nearest to the corner (4, 0): sides 3 and 4 give 5.
    for (const Tri triangle : {Tri{{0, 0}, {4, 0}, {0, 3}}, Tri{{0, 0}, {0, 3}, {4, 0}}}) {
        EXPECT_FLOAT_EQ(triangle(1, 1), -1);
        EXPECT_FLOAT_EQ(triangle(2, -2), 2);
        EXPECT_FLOAT_EQ(triangle(7, -4), 5);
    }
}

TEST(AvatarArtTest, EveryFrameIsARingOfItsOwn) {
    std::vector<TexturePtr> frames;
    for (const std::string_view id : FrameIds) {
        const TexturePtr frame = AvatarFrame(kSize, id);
        // The first point lies in the opening for the portrait, the second on the ring, and the
        // third, 1.06 from the centre, outside the circle.
        EXPECT_EQ(PixelAt(frame, 0.8f, 0).a, 0) << id;
        EXPECT_EQ(PixelAt(frame, 0.87f, 0).a, 255) << id;
        EXPECT_EQ(PixelAt(frame, 0.75f, 0.75f).a, 0) << id;
        // Each frame is compared with those before it, which covers every pair once.
        for (const TexturePtr& other : frames) EXPECT_FALSE(Same(frame, other)) << id;
        frames.push_back(frame);
    }
    EXPECT_TRUE(Same(AvatarFrame(kSize, "madeira"), AvatarFrame(kSize, "")));
    EXPECT_EQ(PixelAt(AvatarFrame(kSize, "rubi"), 0.66f, -0.66f), Color32::From(Hex(0xFF4D6A)));
    EXPECT_EQ(PixelAt(AvatarFrame(kSize, "diamante"), -0.845f, 0.35f), Color32::From(kWhite));
}

}  // namespace
}  // namespace Devaze::Game::ProcTex
