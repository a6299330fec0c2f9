/*
 * Maps an amount to one of ten denominations and gives that denomination's colour, label, suit and
 * picture. Each index is clamped before it reaches the table, so the accessors accept any integer.
 * A texture request tries the shipped picture first and paints a chip from the table's colour and
 * suit when there is none.
 */
#include "ui/catalog/ChipSet.h"

#include <tuple>

#include "platform/core/Text.h"
#include "ui/art/ArtCache.h"
#include "ui/art/Chip.h"

namespace Devaze::Game::ChipSet {
namespace {

using ProcTex::kClubs, ProcTex::kDiamonds, ProcTex::kHearts, ProcTex::kSpades;

struct Denomination {
    std::string_view Label;
    Color Main;
    int Suit;
};

// Row i describes Values[i], so both tables must keep the same order. A missing row would still
// compile and leave an empty label.
constexpr std::array<Denomination, Values.size()> kDenominations{{
    {"1", {0.78f, 0.83f, 0.95f}, kSpades},
    {"5", {0.12f, 0.71f, 0.79f}, kClubs},
    {"25", {0.76f, 0.22f, 0.55f}, kDiamonds},
    {"100", {0.94f, 0.63f, 0.13f}, kHearts},
    {"500", {0.82f, 0.20f, 0.17f}, kDiamonds},
    {"1K", {0.16f, 0.61f, 0.32f}, kClubs},
    {"5K", {0.17f, 0.34f, 0.85f}, kHearts},
    {"10K", {0.16f, 0.18f, 0.27f}, kSpades},
    {"50K", {0.49f, 0.30f, 0.82f}, kDiamonds},
    {"100K", {0.85f, 0.69f, 0.36f}, kSpades},
}};

/// One picture serves every size.
TexturePtr LoadArt(int index, bool emblem) {
    static ArtCache<TexturePtr> pictures;
    // Index 5 has the label "1K", which gives "Chips/ficha_1k" with the emblem and
    // "Chips/ficha_1k_liso" without.
    const std::string name = "Chips/ficha_" + Text::Lower(LabelOf(index)) + (emblem ? "" : "_liso");
    return pictures.Get(name, [&] { return Texture::Load(name); });
}

}  // namespace

int Index(int64_t value) {
    // Finds the first value above the amount and steps back one. For 750 that is 1000 at index 5,
    // so the result is 4, the 500 chip. An amount of 0 gives -1, which the clamp raises to 0.
    return ClampIndex(static_cast<int>(std::ranges::upper_bound(Values, value) - Values.begin()) - 1);
}

int ClampIndex(int index) {
    return Clamp(index, 0, Count(Values) - 1);
}

Color ColorOf(int index) {
    return kDenominations[ClampIndex(index)].Main;
}

std::string LabelOf(int index) {
    return std::string(kDenominations[ClampIndex(index)].Label);
}

int SuitOf(int index) {
    return kDenominations[ClampIndex(index)].Suit;
}

bool HasArt() {
    // Only the lowest chip's emblem picture is tried, and it stands for the whole set.
    return LoadArt(0, true) != nullptr;
}

TexturePtr TextureAt(int index, int size, bool emblem) {
    static ArtCache<TexturePtr, std::tuple<int, int, bool>> textures;
    // The clamped index goes into the key, so indexes beyond the range share the entry of the
    // nearest chip.
    return textures.Get({ClampIndex(index), size, emblem}, [&] {
        const TexturePtr art = LoadArt(index, emblem);
        return art ? art : ProcTex::Chip(size, ColorOf(index), emblem ? SuitOf(index) : ProcTex::kNoEmblem);
    });
}

Sprite SpriteAt(int index, int size, bool emblem) {
    return ProcTex::Plain(TextureAt(index, size, emblem));
}

Sprite SpriteOfValue(int64_t value, int size, bool emblem) {
    return SpriteAt(Index(value), size, emblem);
}

}  // namespace Devaze::Game::ChipSet
