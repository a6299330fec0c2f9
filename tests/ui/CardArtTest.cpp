/*
 * Checks the painted cards pixel by pixel: parsing of card codes, pips, court figures, the two
 * decks, shipped pictures and card backs. Most tests sample a face at a point measured from the
 * card's centre and compare the colour there with a known ink. Faces are cached between calls, and
 * a change of the deck setting or of the asset folders has to show in the next face asked for.
 */
#include "support/ui/PixelChecks.h"
#include "support/ui/TempAssets.h"
#include "ui/Settings.h"
#include "ui/art/CardBack.h"
#include "ui/art/CardFaces.h"
#include "ui/art/CourtPainter.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace ProcTex;
using testing::Not;

constexpr Color kBlackInk{0.08f, 0.08f, 0.10f};
constexpr Color kRedInk{0.80f, 0.10f, 0.13f};

/// The pixel at a point in card units.
Color FaceAt(std::string_view code, float x, float y) {
    // A card is 0.7 units wide and 0.98 high with its origin in the centre, so x = 0.35 maps to 1,
    // the right edge, and y = -0.49 to 0, the bottom.
    return PixelAt(CardFace(code), {x / 0.7f + 0.5f, y / 0.98f + 0.5f});
}

/// The separate patches of red ink.
int CountRedPips(std::string_view code) {
    Bitmap face = CardFace(code)->Pixels();
    // Reads the green value and overwrites it with 255 in one step, so no pixel is taken twice.
    // Red ink has about 0.10 * 255 = 26 there, under the limit of 60. Black ink passes too, so the
    // count means red pips only on a red card.
    const auto take = [&](int x, int y) { return std::exchange(face.At(x, y).g, 255) < 60; };
    int pips = 0;
    for (int i = 0; i < Count(face.Pixels()); ++i) {
        std::vector<std::pair<int, int>> open;
        if (take(i % kCardWidth, i / kCardWidth)) open.emplace_back(i % kCardWidth, i / kCardWidth);
        // The list holds one pixel if a new patch starts here and none otherwise. The loop below
        // then takes the rest of that patch, so its other pixels add nothing later.
        pips += Count(open);
        while (!open.empty()) {
            const auto [x, y] = open.back();
            open.pop_back();
            for (const auto& next : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (take(next.first, next.second)) open.push_back(next);
            }
        }
    }
    return pips;
}

TEST(CardArtTest, OnlyTheFiftyTwoCodesParse) {
    EXPECT_EQ(CardCode::Parse("2c"), (CardCode{2, kClubs}));
    EXPECT_EQ(CardCode::Parse("Td"), (CardCode{10, kDiamonds}));
    EXPECT_EQ(CardCode::Parse("As"), (CardCode{14, kSpades}));
    EXPECT_EQ(CardCode::Parse("Qh")->Text(), "Qh");
    // Ranks are upper case and suits lower case, and ten is written T, so "10h" is refused.
    for (const char* code : {"", "A", "??", "1h", "AH", "ah", "10h", "Ahh", "ç"}) {
        EXPECT_EQ(CardCode::Parse(code), std::nullopt) << code;
    }
}

TEST(CardArtTest, ANumberCardHasAsManyPipsAsItsRank) {
    for (int rank = 2; rank <= kTen; ++rank) EXPECT_EQ(CountRedPips(CardCode{rank, kDiamonds}.Text()), rank);
    EXPECT_EQ(CountRedPips("Ad"), 1);
}

TEST(CardArtTest, PipsBelowTheMiddleAreUpsideDown) {
    // A heart is wide near its top and pointed at its bottom.
    EXPECT_THAT(FaceAt("2h", 0.04f, 0.305f + 0.04f), IsColor(kRedInk));
    EXPECT_THAT(FaceAt("2h", 0.04f, -0.305f - 0.04f), IsColor(kRedInk));
    // The same distance from the pip's centre as the line above, but towards the middle of the
    // card, where the turned heart has its point.
    EXPECT_THAT(FaceAt("2h", 0.04f, -0.305f + 0.04f), Not(IsColor(kRedInk)));
}

TEST(CardArtTest, TheAceOfSpadesIsTheLargest) {
    EXPECT_THAT(FaceAt("As", 0, -0.215f), IsColor(kBlackInk));
    EXPECT_THAT(FaceAt("Ac", 0, -0.185f), IsColor(kBlackInk));
    // The ace of clubs has ink at -0.185 but no longer at -0.215, where the ace of spades still
    // has it.
    EXPECT_THAT(FaceAt("Ac", 0, -0.215f), Not(IsColor(kBlackInk)));
}

TEST(CardArtTest, CourtFiguresWearTheirRobesInBothHalves) {
    constexpr Color kBlue{0.20f, 0.33f, 0.70f};
    constexpr Color kRed{0.82f, 0.15f, 0.18f};
    for (const auto& [code, left, right] : {std::tuple{"Kc", kBlue, kBlue}, {"Qc", kRed, kRed}, {"Jc", kRed, kBlue}}) {
        SCOPED_TRACE(code);
        EXPECT_THAT(FaceAt(code, -0.11f, 0.11f), IsColor(left));
        EXPECT_THAT(FaceAt(code, 0.04f, 0.07f), IsColor(right));
        // The last two points are the first two with both signs changed, as the lower half is the
        // upper one turned by 180 degrees.
        EXPECT_THAT(FaceAt(code, 0.11f, -0.11f), IsColor(left));
        EXPECT_THAT(FaceAt(code, -0.04f, -0.07f), IsColor(right));
        EXPECT_EQ(PixelAt(CardFace(code), 0, 0).a, 0);
    }
}

TEST(CardArtTest, TheCourtPainterSkipsNoPixelThatAShapeCovers) {
    const Court::Shape shape = Court::Ellipse({0.03f, 0.2f}, {0.115f, 0.036f});
    Drawing card(kCardWidth, kCardHeight);
    Court::CourtPainter(card).Flat(shape, kWhite);

    for (int y = kCardHeight / 2; y < kCardHeight; ++y) {
        for (int x = 0; x < kCardWidth; ++x) {
            // The centre of the pixel in card units, the reverse of the mapping in FaceAt.
            const Vec2 at{(x + 0.5f) / kCardWidth * 0.7f - 0.35f, (y + 0.5f) / kCardHeight * 0.98f - 0.49f};
            // The alpha must equal the shape's own coverage, softened over the width of one pixel.
            // A painter that visits too small an area would leave alpha 0 near the ellipse's edge
            // and fail here.
            ASSERT_NEAR(card.At(x, y).a, Cov(shape(at), 0.7f / kCardWidth), 0.001f) << x << ", " << y;
        }
    }
}

TEST(CardArtTest, OddCodesAreSafe) {
    EXPECT_EQ(CardFace("A"), nullptr);
    // CardFace is more lenient than Parse: an unknown rank is painted as a ten and an unknown suit
    // as spades. Only the code that is too short gives null.
    EXPECT_EQ(CountRedPips("1d"), 10);
    EXPECT_TRUE(SamePicture(CardFace("3H"), CardFace("3s")));
}

TEST(CardArtTest, ChangingTheDeckRepaintsAndLeavesShownFacesAlone) {
    const TexturePtr shown = CardFace("Ad");
    EXPECT_EQ(CardFace("Ad"), shown);
    ClearCardFaces();
    EXPECT_NE(CardFace("Ad"), shown);

    // No call to ClearCardFaces follows, so the setting alone must get the faces repainted.
    Settings::FourColor.Set(true);
    EXPECT_THAT(FaceAt("Ad", 0, 0), IsColor(Color{0.10f, 0.32f, 0.82f}));
    EXPECT_THAT(FaceAt("Ac", 0, 0.08f), IsColor(Color{0.05f, 0.50f, 0.20f}));
    EXPECT_THAT(FaceAt("Ah", 0, 0), IsColor(kRedInk));
    EXPECT_THAT(PixelAt(shown, {0.5f, 0.5f}), IsColor(kRedInk));
}

TEST(CardArtTest, ShippedFacesCountOnlyWithTheAceOfSpadesAndInTheTwoColourDeck) {
    {
        // The inner scope takes these assets away again before the full set is put in place.
        const TempAssets withoutAce;
        withoutAce.AddPicture("Cards/carta_Kh", Bitmap(5, 7));
        EXPECT_FALSE(CardArt());
        EXPECT_EQ(CardFace("Kh")->Width(), kCardWidth);
    }
    const TempAssets assets;
    for (const char* name : {"Cards/carta_As", "Cards/carta_Kh"}) assets.AddPicture(name, Bitmap(5, 7));
    EXPECT_EQ(CardFace("Kh")->Width(), 5);
    // With the shipped art in use, a card that has no picture of its own is still painted.
    EXPECT_EQ(CardFace("2h")->Width(), kCardWidth);

    Settings::FourColor.Set(true);
    EXPECT_FALSE(CardArt());
    EXPECT_EQ(CardFace("Kh")->Width(), kCardWidth);
}

TEST(CardArtTest, EveryBackHasItsOwnLatticeAndAnUnknownOneIsTheDefault) {
    const auto paint = [](std::string_view style) { return CardBack(kCardWidth, kCardHeight, style); };
    const TexturePtr plain = paint("");
    EXPECT_TRUE(SamePicture(paint("inexistente"), plain));

    for (const std::string_view id : CardBackIds) {
        const TexturePtr back = paint(id);
        const bool straight = id == "royal" || id == "diamante" || id == "neon" || id == "carbono";
        // The first point lies on an upright line of a straight lattice and the second beside it,
        // so they differ there. On a slanted lattice both show the same colour.
        const bool onUprightLine = PixelAt(back, 66, 55) != PixelAt(back, 72, 55);
        EXPECT_EQ(onUprightLine, straight) << id;
        EXPECT_EQ(SamePicture(back, plain), id.empty()) << id;
    }
}

TEST(CardArtTest, ABackTakesItsStylesColours) {
    constexpr Color kGround{0.03f, 0.02f, 0.10f}, kLines{0.10f, 0.95f, 0.85f}, kAccent{1, 0.25f, 0.85f};
    constexpr Color kFrame{0.10f, 0.08f, 0.22f};
    const TexturePtr neon = CardBack(kCardWidth, kCardHeight, "neon");

    EXPECT_EQ(PixelAt(neon, 0, 0).a, 0);
    EXPECT_THAT(PixelAt(neon, 5, 179), IsColor(kFrame));
    EXPECT_THAT(PixelAt(neon, 77, 55), IsColor(kGround));
    // A crossing of the lattice: the line is laid over the ground first and the accent over that.
    // Green goes from 0.02 to 0.81 and then to 0.306, and the other order would give another
    // colour.
    EXPECT_THAT(PixelAt(neon, 66, 66), IsColor(Lerp(Lerp(kGround, kLines, 0.85f), kAccent, 0.9f)));
    EXPECT_THAT(PixelAt(neon, 128, 179), IsColor(Color{0.01f, 0.01f, 0.06f}));
    EXPECT_THAT(PixelAt(neon, 128 + 86, 179), IsColor(kAccent));
    EXPECT_THAT(PixelAt(neon, 128, 179 + 41), IsColor(kFrame));
    EXPECT_THAT(PixelAt(neon, 128 + 41, 179), IsColor(Color{1, 0.35f, 0.80f}));
    EXPECT_THAT(PixelAt(neon, 34, 34), IsColor(Lerp(kGround, kAccent, 0.9f)));
}

}  // namespace
}  // namespace Devaze::Testing
