#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Prelude.h"

namespace Devaze::Game::ProcTex {

// The order of each list is part of what a seed means: looks are drawn by number.

enum class HairStyle { Bald, Short, Quiff, Combed, Long, Flowing, Afro, Crest, Bun, SideTail, Curls, Bob, Tufts };
enum class HairlineKind { Arched, Swept, Fringe };
enum class HatKind { None, Cowboy, Fedora, TopHat, Beanie, Cap, Bandana, Crown, Headphones };
enum class MustacheKind { None, Thin, Thick, Handlebar };
enum class BeardKind { None, Stubble, Short, Full, Goatee };
enum class GlassesKind { None, Round, Square, Dark, Monocle, EyePatch };
enum class OutfitKind { Jacket, Top, Hoodie, Dress, Chequered, Striped };
enum class TieKind { None, Tie, Bow };
enum class MouthKind { Smile, Laugh, Smirk, Flat, Surprised };
enum class EarringKind { None, Studs, Hoops };

/// The seed of avatar number n is n × step + base.
inline constexpr int CuratedSeedStep = 7919;
inline constexpr int CuratedSeedBase = 13;

/// The avatar number that has this seed; 0 when none has.
constexpr int AvatarNumberOf(int seed) {
    return seed > CuratedSeedBase && (seed - CuratedSeedBase) % CuratedSeedStep == 0
               ? (seed - CuratedSeedBase) / CuratedSeedStep
               : 0;
}

/// FNV-1a over the UTF-16 units, without its top bit: the same on every device.
int StableHash(std::string_view text);

/// Everything that tells one portrait from another.
struct AvatarLook {
    static constexpr int kCuratedCount = 18;

    /// A gradient's colours at the centre and at the rim.
    struct Backdrop {
        uint32_t centre;
        uint32_t rim;
    };
    static constexpr Backdrop Backgrounds[] = {{0xFFA040, 0xB84A1A}, {0x33CCC0, 0x0D5A73}, {0xB373F2, 0x4D2690},
                                               {0xF25966, 0x80142E}, {0x73D973, 0x1A6B40}, {0x599CFF, 0x1A3899},
                                               {0xFFD959, 0xBF801A}, {0xF266BF, 0x801A73}};
    static constexpr Color kRedLips = Color::Hex(0xD7263D);
    static constexpr Color kPinkLips = Color::Hex(0xE0558F);

    Color skin;  ///< A robot's metal.
    Color hair;
    Color eyes;
    Color outfit;
    Color accent;  ///< Ties and trims; a robot's lights.
    Color bgIn;
    Color bgOut;
    Color lip;
    Color hat;
    HairStyle hairStyle{};
    HairlineKind hairline{};
    HatKind hatKind{};
    MustacheKind mustache{};
    BeardKind beard{};
    GlassesKind glasses{};
    OutfitKind outfitKind{};
    TieKind tieKind{};  ///< Shows only with a jacket.
    MouthKind mouth{};
    int suitIcon = 0;  ///< The suit drawn faintly over the background.
    EarringKind earrings{};
    float brow = 0;  ///< Positive raises the inner ends.
    float lids = 0;  ///< Above 0.22 the eyelids droop.
    bool fem = false;
    bool robot = false;
    bool necklace = false;  ///< Shows only with a dress.
    bool royal = false;     ///< A man keeps his crown.

    /// The look drawn from a seed, the same on every device.
    static AvatarLook FromSeed(int seed);
    /// The hand-set look of avatar number 1 to `kCuratedCount`; any other number gives the silver robot.
    static AvatarLook Curated(int number);

    void SetBackground(Backdrop backdrop);
    /// Replaces the choices that do not go together. A robot is left alone.
    AvatarLook& Coherent();
    /// What does not go together, in words; empty for a coherent look.
    std::string Problems() const;

    bool operator==(const AvatarLook&) const = default;
};

/// One line for each hand-set look, and each of that many drawn looks, that has problems.
std::string AvatarSelfCheck(int randomSeeds);

}  // namespace Devaze::Game::ProcTex
