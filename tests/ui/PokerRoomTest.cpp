/*
 * Checks the table room's art: the generated table, carpet, lights and chair, then the felt
 * catalogue and the lookup of shipped pictures. The generated textures are sampled at chosen
 * points, with some slack where the cloth has grain. The catalogue tests tie a felt's id to its
 * preview, carpet and table picture. The last test depends on the order of its steps, because
 * lookups are remembered.
 */
#include "ui/art/PokerRoom.h"

#include "support/ui/PixelChecks.h"
#include "support/ui/TempAssets.h"
#include "ui/catalog/CampoCarpetes.h"
#include "ui/catalog/FeltCatalog.h"
#include "ui/catalog/TableArt.h"

namespace Devaze::Testing {
namespace {

using namespace Game;

TEST(PokerRoomTest, TheTableTopHasItsRingsAndCupHolders) {
    const auto [center, edge] = FeltCatalog::Colors("verde");
    const Vec2 holders[] = {{-2.88f, 1}};
    const TexturePtr table = ProcTex::Table(600, 1034, 7.2f, 12.4f, 2.5f, center, edge, holders);
    // Turns table units, measured from the centre, into pixels. One unit is about 83 pixels both
    // ways, so 0.012 units is one pixel; the narrow rings below leave little room to move a sample
    // point.
    const auto at = [&](float x, float y) {
        return PixelAt(table, (x / 7.2f + 0.5f) * 600, (y / 12.4f + 0.5f) * 1034);
    };
    constexpr float kGrain = 0.02f;

    EXPECT_THAT(at(0, 0), IsColor(center, kGrain));
    EXPECT_THAT(at(0, 2.5f), IsColor(center.Shaded(0.94f), kGrain));
    EXPECT_THAT(at(2.445f, 0), IsColor(edge.Shaded(0.73f), kGrain));
    EXPECT_GT(at(1.95f, 0).r, at(1.85f, 0).r + 0.06f) << "the betting line";
    EXPECT_THAT(at(2.48f, 0), IsColor({0.96f, 0.86f, 0.58f}));
    EXPECT_THAT(at(2.54f, 0), IsColor({0.52f, 0.17f, 0.125f}, 0.01f));
    EXPECT_THAT(at(2.646f, 0), IsColor({0.951f, 0.747f, 0.391f}));
    // Sampled at the height of the cup holder but on the other side. The one holder passed in is
    // on the left, so plain rail must show here.
    EXPECT_THAT(at(2.865f, 1), IsColor({0.072f, 0.139f, 0.429f}));
    EXPECT_THAT(at(3.375f, 0), IsColor({0, 0, 0, 0.25f}, 0.01f));
    EXPECT_EQ(at(3.5f, 6), kClear);

    EXPECT_THAT(at(-2.88f, 1), IsColor({0.02f, 0.02f, 0.022f}));
    // 0.17 units from the holder's centre, on its pale rim rather than in its dark well.
    EXPECT_THAT(at(-2.71f, 1), IsColor({0.72f, 0.72f, 0.75f}));
}

TEST(PokerRoomTest, TheCarpetTilesWithoutASeam) {
    const TexturePtr carpet = ProcTex::Carpet(64);
    EXPECT_EQ(carpet->WrapMode(), Wrap::Repeat);
    for (int along = 0; along < 64; ++along) {
        // Opposite edges become neighbours when the texture repeats. They are neighbouring pixels,
        // not the same one, hence the tolerance.
        EXPECT_THAT(PixelAt(carpet, 0, along), IsColor(PixelAt(carpet, 63, along), 0.05f));
        EXPECT_THAT(PixelAt(carpet, along, 0), IsColor(PixelAt(carpet, along, 63), 0.05f));
    }
    EXPECT_GT(PixelAt(carpet, 16, 16).b, 0.3f) << "a line";
    EXPECT_GT(PixelAt(carpet, 32, 0).r, 0.17f) << "a dot";
}

TEST(PokerRoomTest, LightAndShadeFadeWhereTheyShould) {
    const TexturePtr light = ProcTex::Spotlight(128, kWhite.WithAlpha(0.1f), 0.55f);
    // The last argument sets the strength at the centre and replaces the colour's own alpha of
    // 0.1.
    EXPECT_THAT(PixelAt(light, 64, 64), IsColor(kWhite.WithAlpha(0.55f)));
    EXPECT_EQ(PixelAt(light, 0, 64).a, 0);

    const TexturePtr vignette = ProcTex::Vignette(128, 0.55f);
    // 44 of the 64 pixels from the centre to the side are still fully clear; the darkening is kept
    // for the outer part and the corners.
    EXPECT_EQ(PixelAt(vignette, 64 + 44, 64).a, 0);
    EXPECT_NEAR(PixelAt(vignette, 0, 0).a, 0.55f, 0.005f);

    const TexturePtr scrim = ProcTex::Scrim(64, kBlack, 0.94f, 0);
    EXPECT_NEAR(PixelAt(scrim, 0, 0).a, 0.94f, 0.005f);
    EXPECT_EQ(PixelAt(scrim, 3, 63).a, 0);
}

TEST(PokerRoomTest, TheChairHasItsBackrestAtTheTop) {
    const TexturePtr chair = ProcTex::Chair(100);
    EXPECT_THAT(PixelAt(chair, 50, 78), IsColor({0.07f, 0.07f, 0.08f}));
    EXPECT_LT(PixelAt(chair, 50, 15).a, 0.25f);
}

TEST(PokerRoomTest, AFeltsPreviewShowsItsClothAndLine) {
    const TexturePtr wine = FeltCatalog::PreviewSprite("vinho").texture;
    EXPECT_THAT(PixelAt(wine, 128, 80), IsColor({0.58f, 0.12f, 0.20f}, 0.015f));
    EXPECT_THAT(PixelAt(wine, 233, 80), IsColor({0.93f, 0.93f, 0.95f}));
    EXPECT_THAT(PixelAt(FeltCatalog::PreviewSprite("ouro_negro").texture, 233, 80), IsColor({0.96f, 0.78f, 0.30f}));
    EXPECT_EQ(PixelAt(wine, 0, 0), kClear);

    EXPECT_EQ(FeltCatalog::PreviewSprite("azul"), FeltCatalog::PreviewSprite(""));
    EXPECT_EQ(FeltCatalog::NameOf("azul"), "Azul Clássico");
}

TEST(PokerRoomTest, EveryFeltButTheClassicOneHasACarpet) {
    for (const std::string_view id : FeltCatalog::Ids) EXPECT_EQ(CampoCarpetes::For(id) == nullptr, id.empty()) << id;
    EXPECT_EQ(CampoCarpetes::For("azul"), nullptr);
    // The id is matched by its contents, and repeated lookups give the same carpet.
    EXPECT_EQ(CampoCarpetes::For(std::string("verde")), CampoCarpetes::For("verde"));
}

TEST(PokerRoomTest, TablePicturesAreLookedUpOnceByFelt) {
    const TempAssets assets;
    // Each picture has a width of its own, so the width tells which one was found.
    assets.AddPicture("TableArt/mesa", Bitmap(2, 2));
    assets.AddPicture("TableArt/mesa_vinho", Bitmap(3, 3));
    assets.AddPicture("TableArt/carpete", Bitmap(4, 4));

    EXPECT_EQ(TableArt::Table("")->Width(), 2);
    EXPECT_EQ(TableArt::Table("vinho")->Width(), 3);
    EXPECT_EQ(TableArt::Get("carpete", true)->WrapMode(), Wrap::Repeat);
    EXPECT_TRUE(TableArt::IsArt(TableArt::Table("vinho")));
    EXPECT_FALSE(TableArt::IsArt(ProcTex::Carpet(4)));

    // This asks for a picture that doesn't exist yet, and the miss is remembered: adding the file
    // afterwards changes nothing. The plain "mesa" isn't used in its place either.
    EXPECT_FALSE(TableArt::IsArt(TableArt::Table("verde")));
    assets.AddPicture("TableArt/mesa_verde", Bitmap(2, 2));
    EXPECT_EQ(TableArt::Table("verde"), nullptr);
}

}  // namespace
}  // namespace Devaze::Testing
