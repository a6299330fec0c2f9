/*
 * Turns a seed into a portrait description whose parts go together, and reports descriptions whose
 * parts do not. `FromSeed` passes one random stream through the drawing helpers in a fixed order,
 * so what a helper gets depends on how many draws came before it. `Coherent` then swaps out
 * clashing choices without drawing, and `Problems` tests for part of what it repairs. Reordering a
 * table, changing its length or adding a draw gives existing seeds other portraits.
 */
#include "ui/art/AvatarLook.h"

#include "platform/core/Text.h"
#include "ui/art/ProcTex.h"
#include "ui/art/avatar/SubtractiveRandom.h"

namespace Devaze::Game::ProcTex {
namespace {

constexpr uint32_t Skins[] = {0xFFD9BC, 0xF6C19A, 0xE0A072, 0xBD7F55, 0x94603F, 0x6A4129};
/// The natural colours come first, and end with grey and white.
constexpr uint32_t Hairs[] = {0x1F1A22, 0x4A2E1C, 0x7C4A26, 0x9E3A22, 0xF2C75E, 0xD9622B,
                              0xB8BCC6, 0xECEEF2, 0xF0609E, 0x24C4B8, 0x3D6FF2};
constexpr int kFirstGreyHair = 6;
constexpr int kNaturalHairs = 8;
constexpr uint32_t Eyes[] = {0x5A3418, 0x3C86E0, 0x3F9F5E, 0x9A6A2A, 0x7F8C9C};
/// Also for accents and hats.
constexpr uint32_t Outfits[] = {0xC8283C, 0x24366B, 0x1B1B22, 0x1E8A5A, 0x6A3DB8, 0xE0A020,
                                0x1FA3A3, 0xE8742A, 0xE0558F, 0xEEF0F4, 0x3A3D4A, 0x4A90E2};

using enum HairStyle;
using enum OutfitKind;
constexpr HairStyle kWomensHair[] = {Long, Flowing, Afro, Bun, Curls, Bob};
// Repeated entries are weights: `Short` fills two of the nine places, so it comes up twice as
// often as `Quiff`.
constexpr HairStyle kMensHair[] = {Bald, Short, Short, Quiff, Combed, Afro, Crest, Curls, Tufts};
constexpr OutfitKind kWomensOutfits[] = {Jacket, Top, Dress, Hoodie};
constexpr OutfitKind kMensOutfits[] = {Jacket, Jacket, Top, Hoodie, Chequered, Striped};

template <class Value, class... Options>
bool IsOneOf(Value value, Options... options) {
    return ((value == options) || ...);
}

bool IsWomensHair(HairStyle style) {
    return IsOneOf(style, Long, Flowing, Bun, SideTail, Bob);
}

bool IsMensOutfit(OutfitKind kind) {
    return IsOneOf(kind, Chequered, Striped);
}

/// The draws of one look. Their order is fixed, and a draw that a branch skips does not happen.
class Draws : public SubtractiveRandom {
public:
    using SubtractiveRandom::SubtractiveRandom;

    // Next(100) gives 0 to 99, so 25 accepts the values 0 to 24. One draw is used up whichever way
    // it falls.
    bool Chance(int percent) { return Next(100) < percent; }

    template <class Item, int N>
    Item Pick(const Item (&items)[N]) {
        return items[Next(N)];
    }

    /// One of an enumeration's values, both ends included.
    template <class Kind>
    Kind Between(Kind first, Kind last) {
        // Next leaves out its upper bound, hence the + 1: `Thin` to `Handlebar` asks for Next(1,
        // 4).
        return static_cast<Kind>(Next(static_cast<int>(first), static_cast<int>(last) + 1));
    }
};

void DrawColours(AvatarLook& look, Draws& draw) {
    // Each draw has a statement of its own, which fixes the order. As arguments of one call they
    // could run in any order.
    look.skin = Hex(draw.Pick(Skins));
    // Four in five choose among the eight natural colours and the rest among all eleven, so the
    // three bright ones together come to about 5 in 100 (0.2 × 3/11).
    const int hairChoices = draw.Chance(80) ? kNaturalHairs : Count(Hairs);
    look.hair = Hex(Hairs[draw.Next(hairChoices)]);
    look.eyes = Hex(draw.Pick(Eyes));
    look.outfit = Hex(draw.Pick(Outfits));
    look.accent = Hex(draw.Pick(Outfits));
    look.SetBackground(draw.Pick(AvatarLook::Backgrounds));
    look.suitIcon = draw.Next(4);
    look.hat = Hex(draw.Pick(Outfits));
}

void DrawFace(AvatarLook& look, Draws& draw) {
    // From -0.40 to 0.59.
    look.brow = (draw.Next(100) - 40) / 100.f;
    look.lids = draw.Chance(25) ? 0.5f : 0;
    // The second range holds `Laugh` too, so it comes to 62.5 in 100 (50 + 50/4). `Surprised` lies
    // past the end and is not drawn.
    look.mouth = draw.Chance(50) ? MouthKind::Laugh : draw.Between(MouthKind::Smile, MouthKind::Flat);
    look.hairline = draw.Between(HairlineKind::Arched, HairlineKind::Fringe);
}

void DrawWoman(AvatarLook& look, Draws& draw) {
    look.hairStyle = draw.Pick(kWomensHair);
    look.lip = draw.Chance(70) ? AvatarLook::kRedLips : AvatarLook::kPinkLips;
    look.earrings = draw.Between(EarringKind::None, EarringKind::Hoops);
    look.necklace = draw.Chance(40);
    look.outfitKind = draw.Pick(kWomensOutfits);
}

void DrawMan(AvatarLook& look, Draws& draw) {
    look.hairStyle = draw.Pick(kMensHair);
    // The range starts after `None`, so passing the chance always gives a moustache. The beard
    // below works the same way.
    if (draw.Chance(25)) look.mustache = draw.Between(MustacheKind::Thin, MustacheKind::Handlebar);
    if (draw.Chance(35)) look.beard = draw.Between(BeardKind::Stubble, BeardKind::Goatee);
    look.outfitKind = draw.Pick(kMensOutfits);
    if (draw.Chance(15)) look.earrings = EarringKind::Studs;
    // Replaces the colour from `DrawColours` with grey or white: Next(6, 8) gives 6 or 7. The
    // extra draw shifts the accessories that follow.
    if (look.hairStyle == Tufts) look.hair = Hex(Hairs[draw.Next(kFirstGreyHair, kNaturalHairs)]);
}

void DrawAccessories(AvatarLook& look, Draws& draw) {
    // Needs the outfit to be settled. Without a jacket no draw happens, and the glasses and hat
    // take earlier numbers of the stream.
    if (look.outfitKind == Jacket) look.tieKind = draw.Between(TieKind::None, TieKind::Bow);
    if (draw.Chance(28)) look.glasses = draw.Between(GlassesKind::Round, GlassesKind::Monocle);
    if (draw.Chance(22)) look.hatKind = draw.Between(HatKind::Cowboy, HatKind::Headphones);
    // These styles leave no room for a hat. It is removed after its draws, so the style does not
    // change how many draws are made.
    if (IsOneOf(look.hairStyle, Afro, Crest, Bun)) look.hatKind = HatKind::None;
}

void SuitWoman(AvatarLook& look) {
    look.mustache = MustacheKind::None;
    look.beard = BeardKind::None;
    // `DrawWoman` picks none of these styles; the rule is for looks that reach `Coherent` another
    // way.
    if (IsOneOf(look.hairStyle, Bald, Quiff, Combed, Crest, Tufts)) look.hairStyle = Flowing;
    if (look.hairStyle == Short) look.hairStyle = Bob;
    if (IsOneOf(look.glasses, GlassesKind::Monocle, GlassesKind::EyePatch)) look.glasses = GlassesKind::None;
    if (IsOneOf(look.hatKind, HatKind::Cap, HatKind::Bandana)) look.hatKind = HatKind::None;
    if (IsMensOutfit(look.outfitKind)) look.outfitKind = Top;
}

void SuitMan(AvatarLook& look) {
    look.necklace = false;
    if (look.outfitKind == Dress) look.outfitKind = Jacket;
    if (look.earrings == EarringKind::Hoops) look.earrings = EarringKind::Studs;
    if (IsWomensHair(look.hairStyle)) look.hairStyle = Short;
    // Drawing never sets `royal`, so a drawn man's crown becomes a cap.
    if (look.hatKind == HatKind::Crown && !look.royal) look.hatKind = HatKind::Cap;
}

}  // namespace

int StableHash(std::string_view text) {
    // Unsigned arithmetic makes the overflow wrap by definition. The final mask keeps the result
    // from being negative; empty text gives 18652613.
    uint32_t hash = 2166136261u;
    for (const char16_t unit : Text::ToUtf16(text)) hash = (hash ^ unit) * 16777619u;
    return static_cast<int>(hash & INT32_MAX);
}

AvatarLook AvatarLook::FromSeed(int seed) {
    Draws draw(seed);
    AvatarLook look;
    look.fem = draw.Chance(45);
    DrawColours(look, draw);
    DrawFace(look, draw);
    if (look.fem) {
        DrawWoman(look, draw);
    } else {
        DrawMan(look, draw);
    }
    DrawAccessories(look, draw);
    return look.Coherent();
}

void AvatarLook::SetBackground(Backdrop backdrop) {
    bgIn = Hex(backdrop.centre);
    bgOut = Hex(backdrop.rim);
}

AvatarLook& AvatarLook::Coherent() {
    if (robot) return *this;
    if (fem) {
        SuitWoman(*this);
    } else {
        SuitMan(*this);
    }
    return *this;
}

// Hats, glasses and a woman's hair are not tested, although `Coherent` changes them.
std::string AvatarLook::Problems() const {
    std::string text;
    if (robot) return text;
    if (fem) {
        if (beard != BeardKind::None || mustache != MustacheKind::None) text += "mulher com barba/bigode; ";
        if (IsMensOutfit(outfitKind)) text += "mulher com roupa masculina; ";
    } else {
        if (outfitKind == Dress || necklace) text += "homem de vestido/colar; ";
        if (earrings == EarringKind::Hoops) text += "homem com argola; ";
        if (IsWomensHair(hairStyle)) text += "homem de cabelo feminino; ";
    }
    return text;
}

std::string AvatarSelfCheck(int randomSeeds) {
    std::string report;
    const auto check = [&](const char* label, int number, const AvatarLook& look) {
        const std::string problems = look.Problems();
        if (!problems.empty()) report += label + std::to_string(number) + ": " + problems + "\n";
    };
    for (int i = 1; i <= AvatarLook::kCuratedCount; ++i) check("avatar ", i, AvatarLook::Curated(i));
    // The report names the index, not the seed: "seed 3" was drawn from 3 × 977 + 5 = 2936. The
    // unsigned factor avoids signed overflow.
    for (int i = 0; i < randomSeeds; ++i) check("seed ", i, AvatarLook::FromSeed(static_cast<int>(i * 977u + 5)));
    return report;
}

}  // namespace Devaze::Game::ProcTex
