/*
 * Recolours the plain denominations by blending each one's colour with a style's tint, and paints
 * the result with the style's accent. Known styles are painted even where a shipped chip picture
 * exists; other ids go straight to the plain set.
 */
#include "ui/catalog/ChipStyles.h"

#include <tuple>

#include "ui/art/ArtCache.h"
#include "ui/art/Chip.h"
#include "ui/catalog/ChipSet.h"

namespace Devaze::Game::ChipStyles {
namespace {

struct Style {
    std::string_view Id;
    Color Tint;
    Color Accent;
    /// How far a denomination's colour moves towards the tint.
    float Amount;
};

constexpr Style Styles[] = {
    {"cassino", {0.10f, 0.50f, 0.28f}, {0.92f, 0.95f, 0.88f}, 0.30f},
    {"veludo", {0.58f, 0.10f, 0.24f}, {0.96f, 0.84f, 0.86f}, 0.35f},
    {"ouro", {0.88f, 0.70f, 0.30f}, {1.00f, 0.93f, 0.68f}, 0.40f},
    {"torneio", {0.22f, 0.50f, 0.95f}, {0.86f, 0.92f, 1.00f}, 0.32f},
};

}  // namespace

bool Has(std::string_view id) {
    return FindBy(Styles, &Style::Id, id) != nullptr;
}

TexturePtr TextureAt(std::string_view id, int index, int size, bool emblem) {
    const Style* style = FindBy(Styles, &Style::Id, id);
    if (!style) return ChipSet::TextureAt(index, size, emblem);

    static ArtCache<TexturePtr, std::tuple<std::string_view, int, int, bool>> textures;
    // The key holds a view of the table's own id, because the caller's text may not outlive the
    // call.
    return textures.Get({style->Id, ChipSet::ClampIndex(index), size, emblem}, [&] {
        // For "ouro" on the 100 chip, red goes from 0.94 to 0.916 and blue from 0.13 to 0.198,
        // which is 40% of the way to the tint.
        const Color main = Lerp(ChipSet::ColorOf(index), style->Tint, style->Amount);
        return ProcTex::Chip(size, main, emblem ? ChipSet::SuitOf(index) : ProcTex::kNoEmblem, style->Accent);
    });
}

Sprite SpriteAt(std::string_view id, int index, int size, bool emblem) {
    return ProcTex::Plain(TextureAt(id, index, size, emblem));
}

}  // namespace Devaze::Game::ChipStyles
