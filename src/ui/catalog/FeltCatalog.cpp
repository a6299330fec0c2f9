/*
 * Looks up a felt's name, cloth colours and rail line in a fixed table and paints previews from
 * them. An id that the table lacks is treated as the first row, so each lookup gives a usable
 * felt.
 */
#include "ui/catalog/FeltCatalog.h"

#include "ui/art/ArtCache.h"
#include "ui/art/PokerRoom.h"

namespace Devaze::Game::FeltCatalog {
namespace {

struct Felt {
    std::string_view Id;
    std::string_view Name;
    FeltColors Cloth;
    // Used by the rows that name no rail colour of their own.
    Color RailLine{0.93f, 0.93f, 0.95f};
};

constexpr std::array<Felt, Ids.size()> kFelts{{
    {"", "Azul Clássico", {ProcTex::kClassicFeltCenter, ProcTex::kClassicFeltEdge}},
    {"verde", "Verde Cassino", {{0.12f, 0.55f, 0.30f}, {0.03f, 0.25f, 0.12f}}},
    {"vinho", "Vinho", {{0.58f, 0.12f, 0.20f}, {0.27f, 0.03f, 0.08f}}},
    {"roxo", "Ametista", {{0.45f, 0.24f, 0.72f}, {0.18f, 0.08f, 0.36f}}},
    {"grafite", "Grafite", {{0.30f, 0.32f, 0.36f}, {0.09f, 0.10f, 0.13f}}},
    {"oceano", "Oceano", {{0.08f, 0.56f, 0.66f}, {0.02f, 0.22f, 0.34f}}},
    {"ouro_negro", "Ouro Negro", {{0.17f, 0.15f, 0.12f}, {0.03f, 0.03f, 0.03f}}, {0.96f, 0.78f, 0.30f}},
}};
// Stops the build if the rows and the public id list differ in content or order.
static_assert(std::ranges::equal(kFelts, Ids, {}, &Felt::Id));

ArtCache<Sprite, std::string_view> previews;

const Felt& FeltOf(std::string_view id) {
    const Felt* felt = FindBy(kFelts, &Felt::Id, id);
    return felt ? *felt : kFelts.front();
}

}  // namespace

FeltColors Colors(std::string_view id) {
    return FeltOf(id).Cloth;
}

std::string NameOf(std::string_view id) {
    return std::string(FeltOf(id).Name);
}

TexturePtr Preview(std::string_view id, int width, int height) {
    // Paints anew at each call; only PreviewSprite caches, at one fixed size.
    const Felt& felt = FeltOf(id);
    return ProcTex::FeltOval(width, height, felt.Cloth.Center, felt.Cloth.Edge, felt.RailLine);
}

Sprite PreviewSprite(std::string_view id) {
    // The key is the id of the felt found, not the one asked for. Unknown ids thus share the first
    // row's entry, the cache cannot outgrow the table, and the view stays valid.
    return previews.Get(FeltOf(id).Id, [&] { return ProcTex::Plain(Preview(id, 256, 160)); });
}

void ClearCache() {
    previews.Clear();
}

}  // namespace Devaze::Game::FeltCatalog
