/*
 * Checks a keyed cache that makes a picture on the first ask and hands out the same one
 * afterwards. Each test passes a maker that raises a counter, so the counter tells whether an ask
 * was answered from the cache or by making again. The tests cover what a change of asset folders
 * remakes, which key a bounded cache drops, and how a dropped picture lives on with its holder.
 */
#include "ui/art/ArtCache.h"

#include <gmock/gmock.h>

#include "support/ui/TempAssets.h"
#include "ui/Prelude.h"

namespace Devaze::Game {
namespace {

/// A plain picture of that width, counted as it is made.
TexturePtr Painted(int width, int& made) {
    ++made;
    return Texture::Make(Bitmap(width, 1));
}

TEST(ArtCacheTest, ChangedFoldersRemakeOnlyWhatWasMadeFromResources) {
    ArtCache<TexturePtr> inner;
    ArtCache<TexturePtr> outer;
    int painted = 0;
    int composed = 0;
    const auto paint = [&] { return Painted(4, painted); };
    const auto load = [] { return Texture::Load("Pieces/stone"); };
    // A picture made from another cache's resource depends on the folders as that one does.
    const auto compose = [&] { return inner.Get("stone", load) ? Painted(8, composed) : Painted(2, composed); };

    TexturePtr kept = outer.Get("painted", paint);
    // Nothing provides the stone yet, so the load gives null, and this missing result must not
    // outlive the folder change below.
    EXPECT_EQ(outer.Get("stone", load), nullptr);
    EXPECT_EQ(outer.Get("composed", compose)->Width(), 2);
    EXPECT_EQ(outer.Get("composed", compose)->Width(), 2);
    EXPECT_EQ(composed, 1);

    const Testing::TempAssets assets;
    assets.AddPicture("Pieces/stone", Bitmap(3, 3));
    EXPECT_EQ(outer.Get("painted", paint), kept);
    EXPECT_EQ(painted, 1);
    ASSERT_NE(outer.Get("stone", load), nullptr);
    EXPECT_EQ(outer.Get("stone", load)->Width(), 3);
    EXPECT_EQ(outer.Get("composed", compose)->Width(), 8);
    EXPECT_EQ(composed, 2);

    // Made again while the inner cache holds the resource: that resource still marks it.
    outer.Clear();
    kept = outer.Get("painted", paint);
    EXPECT_EQ(outer.Get("composed", compose)->Width(), 8);
    EXPECT_EQ(composed, 3);
    const Testing::TempAssets none;
    // The first folders are still in place, so the inner cache still finds the stone and the width
    // stays 8. Only the counter, going from 3 to 4, shows the remake.
    EXPECT_EQ(outer.Get("composed", compose)->Width(), 8);
    EXPECT_EQ(composed, 4);
    EXPECT_EQ(outer.Get("painted", paint), kept);
    EXPECT_EQ(painted, 2);
}

TEST(ArtCacheTest, ABoundedCacheDropsWhatWasAskedForLeastRecently) {
    ArtCache<TexturePtr, int> cache(3);
    int made = 0;
    const auto get = [&](int key) { return cache.Get(key, [&] { return Painted(key + 1, made); }); };
    for (const int key : {0, 1, 2}) get(key);
    get(0);  // asked for again, so 1 is now the least recent
    get(3);
    EXPECT_EQ(cache.Size(), 3);
    EXPECT_EQ(made, 4);
    // Asking for the three kept keys makes nothing; key 1 was dropped for key 3, so asking for it
    // raises the count to 5.
    for (const int kept : {0, 2, 3}) get(kept);
    EXPECT_EQ(made, 4);
    get(1);
    EXPECT_EQ(made, 5);

    for (int key = 10; key < 200; ++key) get(key);
    EXPECT_EQ(cache.Size(), 3);
}

TEST(ArtCacheTest, ADroppedPictureLivesOnWhereItIsShown) {
    ArtCache<TexturePtr, int> cache(2);
    int made = 0;
    const auto get = [&](int key) { return cache.Get(key, [&] { return Painted(key + 1, made); }); };
    const TexturePtr shown = get(7);
    // Held weakly, so that only the cache keeps this picture alive.
    const std::weak_ptr<const Texture> unshown = get(8);
    for (int key = 0; key < 4; ++key) get(key);

    EXPECT_TRUE(unshown.expired());
    EXPECT_EQ(shown->Width(), 8);
    EXPECT_EQ(shown->Pixels().Width(), 8);
    const TexturePtr again = get(7);
    // The old picture is still held, so the new one cannot reuse its address and differing
    // pointers prove a remake.
    EXPECT_NE(again, shown);
    EXPECT_EQ(again->Width(), 8);
}

TEST(ArtCacheTest, ACacheWithoutACapacityKeepsEverything) {
    ArtCache<TexturePtr, int> cache;
    int made = 0;
    for (int key = 0; key < 1000; ++key) cache.Get(key, [&] { return Painted(1, made); });
    for (int key = 0; key < 1000; ++key) cache.Get(key, [&] { return Painted(1, made); });
    EXPECT_EQ(cache.Size(), 1000);
    EXPECT_EQ(made, 1000);
}

}  // namespace
}  // namespace Devaze::Game
