/*
 * Finds the colours that belong to a felt in a fixed table and paints a carpet from them on first
 * request. Later requests for the same felt take the texture from a cache.
 */
#include "ui/catalog/CampoCarpetes.h"

#include "ui/art/ArtCache.h"
#include "ui/art/PokerRoom.h"

namespace Devaze::Game::CampoCarpetes {
namespace {

struct Carpet {
    std::string_view FeltId;
    Color Base;
    Color Lines;
    Color Dots;
};

constexpr Carpet kCarpets[] = {
    {"verde", {0.02f, 0.13f, 0.07f}, {0.05f, 0.30f, 0.15f}, {0.46f, 0.36f, 0.12f}},
    {"vinho", {0.17f, 0.03f, 0.07f}, {0.40f, 0.08f, 0.16f}, {0.50f, 0.38f, 0.14f}},
    {"roxo", {0.10f, 0.04f, 0.19f}, {0.27f, 0.13f, 0.46f}, {0.50f, 0.38f, 0.14f}},
    {"grafite", {0.07f, 0.08f, 0.10f}, {0.20f, 0.23f, 0.28f}, {0.60f, 0.65f, 0.72f}},
    {"oceano", {0.01f, 0.10f, 0.15f}, {0.04f, 0.28f, 0.38f}, {0.46f, 0.36f, 0.12f}},
    {"ouro_negro", {0.07f, 0.06f, 0.04f}, {0.30f, 0.24f, 0.10f}, {0.80f, 0.64f, 0.26f}},
};

}  // namespace

TexturePtr For(std::string_view feltId) {
    const Carpet* carpet = FindBy(kCarpets, &Carpet::FeltId, feltId);
    if (!carpet) return nullptr;

    // The key is a view, so it must come from the table's own id, which lasts for the whole
    // process. The caller's text may be gone after the call.
    static ArtCache<TexturePtr, std::string_view> cache;
    return cache.Get(carpet->FeltId, [&] { return ProcTex::Carpet(256, carpet->Base, carpet->Lines, carpet->Dots); });
}

}  // namespace Devaze::Game::CampoCarpetes
