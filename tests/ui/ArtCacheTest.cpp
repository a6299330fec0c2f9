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
    EXPECT_EQ(outer.Get("composed", compose)->Width(), 8);
    EXPECT_EQ(composed, 4);
    EXPECT_EQ(outer.Get("painted", paint), kept);
    EXPECT_EQ(painted, 2);
}

}  // namespace
}  // namespace Devaze::Game
