/*
 * Follows an avatar from a chosen number or user id to a seed, and from seed and size to a shared
 * texture. The tests compare texture pointers to tell a reused picture from a new one, and weak
 * pointers to see which pictures are let go. The last ones look at pixels, to check where a
 * shipped picture takes over and how it is cropped and shrunk.
 */
#include "ui/catalog/Avatars.h"

#include <gtest/gtest.h>

#include "support/ui/TempAssets.h"

namespace Devaze::Game {
namespace {

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

Color32 CentreOfAvatar(int number) {
    return Avatars::Texture(Avatars::Seed(number, ""), 32)->Pixels().At(16, 16);
}

TEST(AvatarsTest, AChosenNumberDecidesTheSeedOrElseTheUserId) {
    EXPECT_EQ(Avatars::Seed(1, "ana"), 7932);
    // The expected seeds fit number * 7919 + 13, which is 213826 for 27; for INT32_MAX the same
    // sum wraps at 2^32 to 2147475742.
    EXPECT_EQ(Avatars::Seed(27, "ana"), 213826);
    EXPECT_EQ(Avatars::Seed(INT32_MAX, "ana"), 2147475742);
    EXPECT_EQ(Avatars::Seed(-5, ""), 18652613);
    EXPECT_NE(Avatars::Seed(0, "ana"), Avatars::Seed(0, "bia"));
}

TEST(AvatarsTest, EachSeedAndSizeIsPaintedOnce) {
    const TexturePtr small = Avatars::Texture(7932, 32);
    EXPECT_EQ(Avatars::SpriteOf(7932, 32).texture, small);
    EXPECT_EQ(Avatars::Texture(7932, 48)->Width(), 48);
    EXPECT_NE(Avatars::Texture(7933, 32), small);
}

TEST(AvatarsTest, FacesOfPlayersMetAreLetGoButTheNumberedAvatarsStay) {
    // Weak pointers watch these textures without keeping them alive; only `onScreen` holds its
    // own, as a screen would.
    const std::weak_ptr<const Texture> firstMet = Avatars::Texture(Avatars::Seed(0, "met-0"), 8);
    const TexturePtr onScreen = Avatars::Texture(Avatars::Seed(0, "met-1"), 8);
    const std::weak_ptr<const Texture> numbered = Avatars::Texture(Avatars::Seed(3, "met-2"), 8);
    const std::weak_ptr<const Texture> unknownNumber = Avatars::Texture(Avatars::Seed(Avatars::Count + 1, ""), 8);
    for (int player = 3; player < 2000; ++player)
        Avatars::Texture(Avatars::Seed(0, "met-" + std::to_string(player)), 8);

    EXPECT_TRUE(firstMet.expired());
    EXPECT_TRUE(unknownNumber.expired());
    EXPECT_FALSE(numbered.expired());
    EXPECT_EQ(Avatars::Texture(Avatars::Seed(3, ""), 8), numbered.lock());
    EXPECT_EQ(onScreen->Pixels().Width(), 8);
    // `onScreen` is still alive, so a newly painted texture cannot have its address, and a
    // different pointer proves that the face was let go and painted again.
    EXPECT_NE(Avatars::Texture(Avatars::Seed(0, "met-1"), 8), onScreen);
}

TEST(AvatarsTest, AShippedPictureReplacesThePaintedOne) {
    const Color32 painted = CentreOfAvatar(1);
    {
        const Testing::TempAssets assets;
        for (const std::string number : {"01", "27", "28"})
            assets.AddPicture("Avatars/avatar_" + number, {8, 8, kGreen});
        // The seed and size are those of `painted`, so the earlier texture must not be handed out
        // again once a picture exists.
        EXPECT_EQ(CentreOfAvatar(1), kGreen);
        EXPECT_EQ(CentreOfAvatar(27), kGreen);
        EXPECT_NE(CentreOfAvatar(2), kGreen);
        // Number 28 has a picture too, but it must not be used: 27 is the last number here that
        // takes one.
        EXPECT_NE(CentreOfAvatar(28), kGreen);
    }
    EXPECT_EQ(CentreOfAvatar(1), painted);
}

TEST(AvatarsTest, ThePicturesCentredSquareIsCutToACircle) {
    for (const bool wide : {true, false}) {
        Bitmap source(wide ? 96 : 32, wide ? 32 : 96, kRed);
        for (int y = 0; y < 32; ++y) {
            // Only the middle 32 by 32 square is green over blue; the red on both sides would show
            // in the crop if the cut were off centre.
            for (int x = 0; x < 32; ++x) source.At(x + (wide ? 32 : 0), y + (wide ? 0 : 32)) = y < 16 ? kGreen : kBlue;
        }
        const TexturePtr crop = Avatars::CircleCrop(source, 16);
        for (const Color32 pixel : crop->Pixels().Pixels()) ASSERT_EQ(pixel.r, 0);
        EXPECT_EQ(crop->Pixels().At(8, 2), kGreen);
        EXPECT_EQ(crop->Pixels().At(8, 13), kBlue);
        EXPECT_EQ(crop->Pixels().At(1, 1).a, 0);
    }
}

TEST(AvatarsTest, ALargePictureIsAveragedAsItShrinks) {
    Bitmap stripes(128, 128, Color32::From(kBlack));
    for (int y = 0; y < 128; y += 8) std::fill_n(&stripes.At(0, y), 128 * 2, kRed);
    // Two rows in every eight are red, and each result pixel covers eight rows, so the average is
    // 255 / 4, about 64. Picking single rows would give 0 or 255.
    EXPECT_NEAR(Avatars::CircleCrop(stripes, 16)->Pixels().At(8, 8).r, 64, 1);
}

}  // namespace
}  // namespace Devaze::Game
