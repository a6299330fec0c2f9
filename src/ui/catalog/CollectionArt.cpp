#include "platform/core/Text.h"
#include "ui/art/ArtCache.h"
#include "ui/art/AvatarArt.h"
#include "ui/art/CardBack.h"
#include "ui/art/CardFaces.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/Collection.h"
#include "ui/catalog/FeltCatalog.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game::Collection {
namespace {

// Items are named by the server's ids, so each cache keeps only what a few screens show at once. The most pictures of
// one kind that a screen shows is a profile shelf's 28 cells, or the nine seats and ten ranking rows of frames.

/// A back is 256 × 358 pixels, some 370 KB: a shelf of them beside the equipped one.
constexpr int kCardBacks = 32;
/// A frame is 160 pixels square, some 100 KB: a shelf, or a table and a ranking page, with a margin.
constexpr int kFrames = 48;
/// A ticket is 128 pixels square: a shelf of them.
constexpr int kTickets = 32;

ArtCache<TexturePtr> backs(kCardBacks);
ArtCache<TexturePtr> frames(kFrames);
ArtCache<Sprite> tickets(kTickets);

}  // namespace

TexturePtr CardBackTexture(std::string_view id) {
    return backs.Get(std::string(id), [&] {
        const std::string suffix = id.empty() ? "" : "_" + std::string(id);
        for (const char* name : {"Cards/carta_verso", "Cards/verso"}) {
            if (TexturePtr art = Texture::Load(name + suffix)) return art;
        }
        return ProcTex::CardBack(ProcTex::kCardWidth, ProcTex::kCardHeight, id);
    });
}

Sprite CardBackSprite(std::string_view id) {
    return CardBackTexture(id);
}

TexturePtr FrameTexture(std::string_view id) {
    return frames.Get(std::string(id), [&] { return ProcTex::AvatarFrame(160, id); });
}

Sprite FrameSprite(std::string_view id) {
    return FrameTexture(id);
}

Sprite FeltSprite(std::string_view id) {
    return FeltCatalog::PreviewSprite(id);
}

Sprite TicketSprite(std::string_view tournamentId) {
    constexpr Color kSilver{0.72f, 0.76f, 0.86f};
    constexpr Color kBronze{0.82f, 0.5f, 0.22f};
    return tickets.Get(std::string(tournamentId), [&]() -> Sprite {
        const bool silver = tournamentId == "prata";
        if (Sprite icon = IconArt::Get(silver ? "ingresso_prata_64" : "ingresso_bronze_64")) return icon;
        return ProcTex::TicketIcon(128, silver ? kSilver : kBronze);
    });
}

Icon IconOf(std::string_view kind, std::string_view id) {
    if (kind == "frame") return {FrameSprite(id)};
    if (kind == "cardback") return {CardBackSprite(id), 0.72f};
    if (kind == "felt") return {FeltSprite(id), 1.6f};
    if (kind == "ticket") {
        const Sprite ticket = TicketSprite(id);
        return {ticket, static_cast<float>(ticket.texture->Width()) / ticket.texture->Height()};
    }
    if (kind == "avatar") {
        if (const auto number = Text::ParseInt(id)) return {Avatars::SpriteOf(Avatars::Seed(*number, ""), 96)};
    }
    return {};
}

bool IsIconPainted(std::string_view kind, std::string_view id) {
    if (kind == "frame") return frames.Has(std::string(id));
    if (kind == "cardback") return backs.Has(std::string(id));
    if (kind == "ticket") return tickets.Has(std::string(id));
    if (kind == "avatar") {
        if (const auto number = Text::ParseInt(id)) return Avatars::IsPainted(Avatars::Seed(*number, ""), 96);
    }
    return true;
}

void ClearCache() {
    backs.Clear();
    frames.Clear();
    tickets.Clear();
    FeltCatalog::ClearCache();
}

}  // namespace Devaze::Game::Collection
