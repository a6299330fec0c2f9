/*
 * Holds the hand-made looks and hands them out by number. An entry names only what sets its
 * character apart; the rest keeps the defaults of AvatarLook until Curated fills in the colours
 * that are still clear. A look's number is its position in the table counted from 1, so moving an
 * entry changes which portrait a number gives. The table's length is fixed by kCuratedCount:
 * raising that without adding an entry still compiles, and leaves a look of bare defaults on
 * background 0.
 */
#include "ui/art/AvatarLook.h"
#include "ui/art/ProcTex.h"

namespace Devaze::Game::ProcTex {
namespace {

// One row of the table. The background is kept beside the look as a number, because the look
// itself receives its background only when Curated hands it out.
struct CuratedLook {
    // Index into Backgrounds, counted from 0. The entries use 0 to 7, so Backgrounds needs at
    // least eight items, and reordering them recolours these portraits.
    int background;
    AvatarLook look;
};

// clang-format off
constexpr CuratedLook kCuratedLooks[AvatarLook::kCuratedCount] = {
    // 1: cowboy
    {0, {.skin = Hex(0xE0A072), .hair = Hex(0x7C4A26), .outfit = Hex(0xB82C2C), .hat = Hex(0x9A6A3A),
         .hairStyle = HairStyle::Short, .hatKind = HatKind::Cowboy, .mustache = MustacheKind::Handlebar,
         .outfitKind = OutfitKind::Chequered, .mouth = MouthKind::Smirk, .suitIcon = kSpades, .brow = -0.25f}},
    // 2: lady in black
    {2, {.skin = Hex(0xFFD9BC), .hair = Hex(0x9E3A22), .eyes = Hex(0x3F9F5E), .outfit = Hex(0x1B1B22),
         .hairStyle = HairStyle::Flowing, .hairline = HairlineKind::Swept, .outfitKind = OutfitKind::Dress,
         .suitIcon = kHearts, .earrings = EarringKind::Hoops, .brow = 0.15f, .fem = true, .necklace = true}},
    // 3: gangster
    {3, {.skin = Hex(0xF6C19A), .hair = Hex(0x1F1A22), .outfit = Hex(0x2B2D3A), .hat = Hex(0x555A66),
         .hairStyle = HairStyle::Combed, .hatKind = HatKind::Fedora, .beard = BeardKind::Stubble,
         .outfitKind = OutfitKind::Jacket, .tieKind = TieKind::Tie, .mouth = MouthKind::Smirk, .suitIcon = kClubs,
         .brow = -0.55f, .lids = 0.4f}},
    // 4: punk
    {7, {.skin = Hex(0xFFD9BC), .hair = Hex(0x24C4B8), .outfit = Hex(0x1B1B22), .accent = Hex(0xF0609E),
         .hairStyle = HairStyle::Crest, .glasses = GlassesKind::Dark, .outfitKind = OutfitKind::Top,
         .mouth = MouthKind::Laugh, .suitIcon = kDiamonds, .earrings = EarringKind::Studs, .brow = -0.2f}},
    // 5: professor
    {4, {.skin = Hex(0xF6C19A), .hair = Hex(0xECEEF2), .eyes = Hex(0x7F8C9C), .outfit = Hex(0x1E8A5A),
         .hairStyle = HairStyle::Tufts, .mustache = MustacheKind::Thick, .glasses = GlassesKind::Round,
         .outfitKind = OutfitKind::Jacket, .tieKind = TieKind::Bow, .suitIcon = kSpades, .brow = 0.25f}},
    // 6: disc jockey
    {5, {.skin = Hex(0x94603F), .hair = Hex(0x1F1A22), .outfit = Hex(0x4A90E2), .hairStyle = HairStyle::Short,
         .hatKind = HatKind::Headphones, .glasses = GlassesKind::Square, .outfitKind = OutfitKind::Hoodie,
         .mouth = MouthKind::Laugh, .suitIcon = kDiamonds, .brow = 0.1f}},
    // 7: singer
    {7, {.skin = Hex(0x6A4129), .hair = Hex(0x1F1A22), .outfit = Hex(0xE0A020), .lip = Hex(0xE8456B),
         .hairStyle = HairStyle::Afro, .outfitKind = OutfitKind::Jacket, .mouth = MouthKind::Laugh, .suitIcon = kHearts,
         .earrings = EarringKind::Hoops, .brow = 0.05f, .fem = true}},
    // 8: pirate
    {1, {.skin = Hex(0xBD7F55), .hair = Hex(0x1F1A22), .outfit = Hex(0x24366B), .accent = Hex(0xEEF0F4),
         .hat = Hex(0xC8283C), .hairStyle = HairStyle::Short, .hatKind = HatKind::Bandana, .beard = BeardKind::Short,
         .glasses = GlassesKind::EyePatch, .outfitKind = OutfitKind::Striped, .mouth = MouthKind::Smirk,
         .suitIcon = kClubs, .earrings = EarringKind::Studs, .brow = -0.3f}},
    // 9: princess
    {6, {.skin = Hex(0xFFD9BC), .hair = Hex(0xF2C75E), .eyes = Hex(0x3C86E0), .outfit = Hex(0xE0558F),
         .lip = Hex(0xE0558F), .hairStyle = HairStyle::SideTail, .hatKind = HatKind::Crown,
         .outfitKind = OutfitKind::Jacket, .suitIcon = kSpades, .earrings = EarringKind::Studs, .brow = 0.15f,
         .fem = true}},
    // 10: magnate
    {3, {.skin = Hex(0xF6C19A), .hair = Hex(0xB8BCC6), .outfit = Hex(0x1B1B22), .hat = Hex(0x1B1B22),
         .hairStyle = HairStyle::Combed, .hatKind = HatKind::TopHat, .mustache = MustacheKind::Handlebar,
         .glasses = GlassesKind::Monocle, .outfitKind = OutfitKind::Jacket, .tieKind = TieKind::Bow,
         .suitIcon = kDiamonds, .brow = -0.1f}},
    // 11: skater
    {5, {.skin = Hex(0x94603F), .hair = Hex(0x1F1A22), .outfit = Hex(0xE8742A), .accent = Hex(0xEEF0F4),
         .hat = Hex(0xE8742A), .hairStyle = HairStyle::Curls, .hatKind = HatKind::Cap,
         .outfitKind = OutfitKind::Striped, .mouth = MouthKind::Laugh, .suitIcon = kHearts}},
    // 12: silver robot
    {0, {.skin = Hex(0xB9C2D0), .outfit = Hex(0x6B7690), .accent = Hex(0x33E6FF), .suitIcon = kDiamonds,
         .robot = true}},
    // 13: gold top hat
    {5, {.skin = Hex(0xE0A072), .hair = Hex(0x1F1A22), .outfit = Hex(0x1B1B22), .accent = Hex(0xE0A020),
         .hat = Hex(0xE0A020), .hairStyle = HairStyle::Combed, .hatKind = HatKind::TopHat,
         .mustache = MustacheKind::Handlebar, .glasses = GlassesKind::Monocle, .outfitKind = OutfitKind::Jacket,
         .tieKind = TieKind::Bow, .mouth = MouthKind::Smirk, .suitIcon = kSpades, .brow = -0.1f}},
    // 14: gentleman
    {2, {.skin = Hex(0xF6C19A), .hair = Hex(0xB8BCC6), .eyes = Hex(0x3C86E0), .outfit = Hex(0x6A3DB8),
         .accent = Hex(0xE0A020), .hairStyle = HairStyle::Combed, .mustache = MustacheKind::Thick,
         .outfitKind = OutfitKind::Jacket, .tieKind = TieKind::Tie, .suitIcon = kHearts, .brow = 0.1f}},
    // 15: queen
    {4, {.skin = Hex(0x94603F), .hair = Hex(0x1F1A22), .outfit = Hex(0x1E8A5A), .hairStyle = HairStyle::Afro,
         .hatKind = HatKind::Crown, .outfitKind = OutfitKind::Dress, .suitIcon = kHearts,
         .earrings = EarringKind::Hoops, .brow = 0.1f, .fem = true, .necklace = true}},
    // 16: king
    {3, {.skin = Hex(0xF6C19A), .hair = Hex(0xECEEF2), .eyes = Hex(0x7F8C9C), .outfit = Hex(0xC8283C),
         .accent = Hex(0xE0A020), .hairStyle = HairStyle::Combed, .hatKind = HatKind::Crown, .beard = BeardKind::Full,
         .outfitKind = OutfitKind::Jacket, .suitIcon = kSpades, .brow = -0.15f, .royal = true}},
    // 17: boss
    {1, {.skin = Hex(0xBD7F55), .hair = Hex(0x1F1A22), .outfit = Hex(0x1B1B22), .hat = Hex(0x1B1B22),
         .hairStyle = HairStyle::Short, .hatKind = HatKind::Fedora, .beard = BeardKind::Goatee,
         .glasses = GlassesKind::Dark, .outfitKind = OutfitKind::Jacket, .tieKind = TieKind::Tie,
         .mouth = MouthKind::Smirk, .suitIcon = kClubs, .brow = -0.4f, .lids = 0.3f}},
    // 18: gold robot
    {6, {.skin = Hex(0xE5BF66), .outfit = Hex(0xB88E35), .accent = Hex(0xFFF1BE), .suitIcon = kSpades, .robot = true}},
};
// clang-format on

constexpr int kSilverRobot = 12;

// Treats kClear as the mark of a colour that was never chosen. An entry therefore cannot ask for
// kClear on purpose in a field that passes through here: it would be replaced by the usual colour.
void FillUnset(Color& color, Color usual) {
    if (color == kClear) color = usual;
}

}  // namespace

// Works on a copy of the entry in three steps: background, missing colours, then Coherent. Any
// number is accepted, and one outside the table gives the silver robot.
AvatarLook AvatarLook::Curated(int number) {
    // The range is checked before 1 is taken off, so 0 becomes 12 and reads index 11 instead of
    // -1. kSilverRobot is a position too and must follow that entry if it moves. `auto` without a
    // reference makes the copy, which is what allows the changes below while the table stays
    // constant.
    auto [background, look] = kCuratedLooks[(number >= 1 && number <= kCuratedCount ? number : kSilverRobot) - 1];
    look.SetBackground(Backgrounds[background]);
    // The cowboy, for example, names no eye colour and gets this brown, but keeps his own hat
    // colour. The gangster names no accent, so his tie, which is painted in the accent, takes the
    // red given below. Hair has no such fallback, and the two robots leave it out.
    FillUnset(look.eyes, Hex(0x5A3418));
    FillUnset(look.lip, kRedLips);
    FillUnset(look.accent, Hex(0xC8283C));
    FillUnset(look.hat, Hex(0x8B5A2B));
    // Comes last, so that it is applied to a look whose background and colours are already
    // complete.
    return look.Coherent();
}

}  // namespace Devaze::Game::ProcTex
