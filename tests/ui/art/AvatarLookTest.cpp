/*
 * Pins the path from a seed to a face: the generator's draws, the hash that yields seeds, the
 * looks built from them, the hand-set looks and the mending of clashing fields. The helpers turn
 * draws and looks into plain integers, so one digest can stand for 2,000 looks. The number
 * 18652613 links the tests: the hash test expects it, and the generator and look tests start from
 * it.
 */
#include "ui/art/AvatarLook.h"

#include <gmock/gmock.h>

#include "ui/art/avatar/SubtractiveRandom.h"

namespace Devaze::Game::ProcTex {
namespace {

using testing::ElementsAre;

std::vector<int> FirstPercents(int seed) {
    SubtractiveRandom random(seed);
    std::vector<int> draws(5);
    for (int& draw : draws) draw = random.Next(100);
    return draws;
}

/// Every field that a seed decides, as numbers.
std::vector<uint32_t> Numbers(const AvatarLook& look) {
    std::vector<uint32_t> numbers;
    for (const Color color :
         {look.skin, look.hair, look.eyes, look.outfit, look.accent, look.bgIn, look.bgOut, look.lip, look.hat}) {
        const Color32 bytes = Color32::From(color);
        numbers.push_back(bytes.r << 16 | bytes.g << 8 | bytes.b);
    }
    const auto add = [&](auto... values) { (numbers.push_back(static_cast<uint32_t>(values)), ...); };
    // The order matters, because the digest depends on it. `brow` and `lids` go in as rounded
    // hundredths, so 0.25 counts as 25 and finer differences do not show.
    add(look.hairStyle, look.hairline, look.hatKind, look.mustache, look.beard, look.glasses, look.outfitKind,
        look.tieKind, look.mouth, look.suitIcon, look.earrings, RoundToInt(look.brow * 100),
        RoundToInt(look.lids * 100), look.fem, look.necklace);
    return numbers;
}

TEST(AvatarLookTest, TheGeneratorKeepsItsSequenceAlsoWhereItWraps) {
    EXPECT_THAT(FirstPercents(18652613), ElementsAre(93, 73, 24, 93, 98));
    EXPECT_THAT(FirstPercents(2000000000), ElementsAre(10, 99, 72, 72, 73));
    EXPECT_EQ(FirstPercents(-7932), FirstPercents(7932));
    // INT32_MIN has no positive counterpart in an int, so it has to share the sequence of
    // INT32_MAX.
    EXPECT_EQ(FirstPercents(INT32_MIN), FirstPercents(INT32_MAX));
}

TEST(AvatarLookTest, TheHashCountsUtf16Units) {
    EXPECT_EQ(StableHash(""), 18652613);
    EXPECT_EQ(StableHash("a"), 1678518572);
    // Six units: four letters and a surrogate pair for the card. Counting UTF-8 bytes would make
    // it nine, and code points five.
    EXPECT_EQ(StableHash("João🂡"), 2117564271);
}

// If this fails, players no longer look the same on every device.
TEST(AvatarLookTest, SeedsKeepTheirLooks) {
    const AvatarLook nameless = AvatarLook::FromSeed(18652613);
    EXPECT_FALSE(nameless.fem);
    EXPECT_EQ(nameless.skin, Color::Hex(0x94603F));
    EXPECT_EQ(nameless.outfitKind, OutfitKind::Hoodie);
    EXPECT_EQ(nameless.glasses, GlassesKind::Dark);

    uint32_t digest = 0;
    for (uint32_t i = 0; i < 2000; ++i) {
        // The product wraps at 2^32, and the odd factor keeps the seeds distinct and spreads them
        // over both signs: `i` = 1 gives -1640531535.
        const AvatarLook look = AvatarLook::FromSeed(static_cast<int>(i * 2654435761u));
        for (const uint32_t number : Numbers(look)) digest = digest * 31 + number;
    }
    EXPECT_EQ(digest, 3409636983u);
}

TEST(AvatarLookTest, HandSetLooksFillInTheUsualColours) {
    const AvatarLook king = AvatarLook::Curated(16);
    EXPECT_EQ(king.hatKind, HatKind::Crown);
    EXPECT_EQ(king.eyes, Color::Hex(0x7F8C9C));
    EXPECT_EQ(king.lip, Color::Hex(0xD7263D));
    EXPECT_EQ(king.bgOut, Color::Hex(0x80142E));

    EXPECT_TRUE(AvatarLook::Curated(12).robot);
    for (const int number : {-1, 0, 19}) EXPECT_EQ(AvatarLook::Curated(number), AvatarLook::Curated(12));
}

TEST(AvatarLookTest, CoherenceMendsWhatProblemsNames) {
    AvatarLook woman{.hairStyle = HairStyle::Short,
                     .hatKind = HatKind::Bandana,
                     .beard = BeardKind::Full,
                     .glasses = GlassesKind::EyePatch,
                     .outfitKind = OutfitKind::Striped,
                     .fem = true};
    EXPECT_EQ(woman.Problems(), "mulher com barba/bigode; mulher com roupa masculina; ");
    // Fields left out here have their defaults, so hat, beard and glasses must all be reset and
    // the hair changed, although `Problems` names only the beard and the outfit.
    EXPECT_EQ(woman.Coherent(), (AvatarLook{.hairStyle = HairStyle::Bob, .outfitKind = OutfitKind::Top, .fem = true}));

    AvatarLook man{.hairStyle = HairStyle::Bun,
                   .hatKind = HatKind::Crown,
                   .outfitKind = OutfitKind::Dress,
                   .earrings = EarringKind::Hoops,
                   .necklace = true};
    // Copied before the flag is set, so the robot carries the same clashes as the man and shows
    // that the flag alone exempts it.
    AvatarLook robot = man;
    robot.robot = true;
    EXPECT_EQ(man.Problems(), "homem de vestido/colar; homem com argola; homem de cabelo feminino; ");
    EXPECT_EQ(man.Coherent(),
              (AvatarLook{.hairStyle = HairStyle::Short, .hatKind = HatKind::Cap, .earrings = EarringKind::Studs}));

    EXPECT_EQ(robot.Coherent().hairStyle, HairStyle::Bun);
    EXPECT_EQ(robot.Problems(), "");
    EXPECT_EQ(AvatarSelfCheck(500), "");
}

}  // namespace
}  // namespace Devaze::Game::ProcTex
