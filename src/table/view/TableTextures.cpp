/*
 * Supplies the pictures of the table: shipped art is looked up first, and a painter runs only
 * where there is none. The shared set is made once and cached. Each build takes its own copy, then
 * adds the card back and the chips, which depend on choices that can change and so stay out of the
 * cache. Table tops are looked up separately, by felt.
 */
#include "table/view/TableTextures.h"

#include "table/TableStyle.h"
#include "table/view/Stadium.h"
#include "ui/art/ArtCache.h"
#include "ui/art/PokerRoom.h"
#include "ui/art/Shapes.h"
#include "ui/catalog/ChipStyles.h"
#include "ui/catalog/Collection.h"
#include "ui/catalog/FeltCatalog.h"
#include "ui/catalog/TableArt.h"

namespace Devaze::Game {
namespace {

using namespace ProcTex;
using TableStyle::Gold;

constexpr int kChipPixels = 128;

// `repeat` reaches the art lookup only, so a painter whose picture must tile has to see to that
// itself.
template <class Painter>
TexturePtr ArtOr(std::string_view name, Painter paint, bool repeat = false) {
    TexturePtr art = TableArt::Get(name, repeat);
    return art ? art : paint();
}

TableTextures PaintAll() {
    TableTextures all;
    all.Slot = RoundedRect(256, 360, 28, kWhite.WithAlpha(0.05f), kWhite.WithAlpha(0.28f), 4);
    all.Glow = RoundedRect(256, 360, 34, Gold, Gold, 10);
    all.Bubble = RoundedRect(256, 96, 48, {0.04f, 0.06f, 0.09f, 0.88f}, kWhite.WithAlpha(0.25f), 3);
    // The fallback is called at once, so `Bubble` must already be set; painted later, it would
    // leave `Pill` null.
    all.Pill = ArtOr("placa", [&] { return all.Bubble; });
    all.BannerPill =
        ArtOr("etiqueta_pote", [] { return RoundedRect(256, 96, 48, {0.05f, 0.06f, 0.09f, 0.94f}, Gold, 5); });
    all.Tag = ArtOr("etiqueta", [] {
        return RoundedRect(128, 48, 24, {0.05f, 0.07f, 0.11f, 0.94f}, kWhite.WithAlpha(0.42f), 2.5f);
    });
    all.Ring = Circle(128, kWhite.WithAlpha(0), kWhite, 9);
    all.Disc = Circle(64, kWhite, kWhite, 0);
    all.Carpet = ArtOr("carpete", [] { return Carpet(256); }, true);
    all.Spot = ArtOr("luz", [] { return Spotlight(256, {0.22f, 0.46f, 0.95f}, 0.55f); });
    all.Chair = ArtOr("cadeira", [] { return Chair(256); });
    all.ChairOccupied = TableArt::Get("cadeira_ocupada");
    all.ChairHero = TableArt::Get("cadeira_heroi");
    all.DealerButton = TableArt::Get("dealer");
    for (int suit = 0; suit < Count(all.Suits); ++suit) all.Suits[suit] = Suit(suit, 96);
    return all;
}

}  // namespace

TableTextures TableTextures::BuildTextures() {
    static ArtCache<TableTextures> cache;
    TableTextures all = cache.Get("", PaintAll);
    all.CardBack = Collection::CardBackTexture(Collection::CardBack());
    all.SetChipStyle("");
    return all;
}

TexturePtr TableTextures::TableTop(const std::string& feltId) {
    if (TexturePtr art = TableArt::Table(feltId)) return art;

    static ArtCache<TexturePtr> last;
    return last.Get(feltId, [&] {
        // Runs only on a miss, before `Get` stores the new picture, so at most one painted top is
        // held. Going from felt A to B and back paints A twice.
        last.Clear();
        const auto [center, edge] = FeltCatalog::Colors(feltId);
        // The pixels keep the shape of `kTableTopSize`: 600 / 7.2 and 1034 / 12.4 both give about
        // 83 per unit. Change the two together, or the picture is stretched.
        return Table(600, 1034, kTableTopSize.x, kTableTopSize.y, Stadium::kHalfLength, center, edge,
                     Stadium::CupHolders());
    });
}

void TableTextures::SetChipStyle(std::string_view style) {
    for (int index = 0; index < Count(Chips); ++index) {
        Chips[index] = ChipStyles::TextureAt(style, index, kChipPixels, false);
    }
    // Shares index 9 with the last of the ten chips; only the final flag differs.
    ChipGold = ChipStyles::TextureAt(style, Count(Chips) - 1, kChipPixels, true);
}

}  // namespace Devaze::Game
