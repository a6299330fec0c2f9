/*
 * Builds a panel that offers one pack to a player low on chips, with free rescue chips as a second
 * button when they can be claimed. The widgets are made once; Show fills them for a given pack and
 * opens the panel, and the buttons act on the pack it stored.
 */
#include "store/offers/LowChipsOffer.h"

#include "platform/core/Text.h"
#include "store/StoreStyle.h"
#include "store/shop/ShopPage.h"
#include "ui/Formats.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;

constexpr const char* NoPriceNote = "Pague por Pix ou cartão no site da loja. As fichas caem em segundos.";

// Joins the bonuses that apply, the day's deal before the first purchase, and falls back to the
// pack's name so that the line is not left blank.
std::string ExtraLine(const StorePackDto& pack) {
    std::vector<std::string> bonuses;
    if (pack.dealBonus > 0) bonuses.push_back("+" + Chips(pack.dealBonus) + " da oferta do dia");
    if (pack.firstBonus > 0) bonuses.push_back("primeira compra? leva +" + Chips(pack.firstBonus) + " de bônus");
    return bonuses.empty() ? "Pacote " + pack.name : Text::Join(bonuses, "  ·  ");
}

}  // namespace

LowChipsOffer::LowChipsOffer(StoreRoot& app)
    : OverlayOf(app, "LowChipsOffer", "SUAS FICHAS ESTÃO ACABANDO", Lux::GoldLight) {
    Place(*CloseButton, {760, 962, 400, 76}).SetText("Agora não");

    Image& card = Place(App.Card(Stage, "Offer", true), {460, 140, 1000, 700});
    const auto text = [&](std::string_view name, int size, Color color, Rect area) -> Label& {
        return Place(App.T(card, name, size, Align::Center, color, FontStyle::Bold), area);
    };
    text("Sub", 28, Lux::Gold, {0, 30, 1000, 40}).SetText("OFERTA PARA VOLTAR À MESA");
    for (int i = 0; i < Count(kOfferChips); ++i) {
        // Steps of 84 with a width of 120 make neighbouring chips overlap by 36.
        _chips.emplace_back(Place(App.Img(card, "Chip", StoreChip(kOfferChips[i])), {300 + 84 * i, 90, 120, 120}));
    }
    _amount = text("Amount", 92, PageStyle::Gold, {0, 220, 1000, 120});
    _extra = text("Extra", 34, Lux::Mint, {40, 340, 920, 90}).SetWrap();
    _price = text("Price", 56, kWhite, {0, 430, 1000, 70});
    Place(App.Btn(card, "COMPRAR", kAmber, 40), {200, 516, 600, 100}).OnClick([this] {
        // Closes first, because buying can open the account panel or raise a toast. The pack is a
        // member, so it is still there afterwards.
        Close();
        App.BuyPack(_pack);
    });
    _note = Place(App.T(card, "Note", 24, Align::Center, kWhite.WithAlpha(0.55f)), {40, 628, 920, 50});

    _rescue = Place(App.Btn(Stage, "PEGAR FICHAS DE SOCORRO GRÁTIS", kGreen, 30), {560, 862, 800, 84}).OnClick([this] {
        Close();
        App.ClaimRescue();
    });
}

void LowChipsOffer::Show(const StorePackDto& pack, bool rescue) {
    // A copy, since the purchase button reads it long after this call.
    _pack = pack;
    // The deal's bonus is part of the headline, while the first-purchase bonus stays on the line
    // below: 10000 chips with 2000 and 5000 extra are announced as 12000. The sum is widened
    // against overflow.
    _amount->SetText(Chips(int64_t{pack.chips} + pack.dealBonus) + " FICHAS");
    _extra->SetText(ExtraLine(pack));
    _price->SetText("por " + ShopPage::Price(pack));
    // A price text marks a pack sold through the App Store; without one the note speaks of the web
    // store's payment.
    _note->SetText(pack.priceText.empty() ? NoPriceNote : "Compra pela App Store. As fichas entram na hora.");
    _rescue->SetActive(rescue);
    Open();
}

void LowChipsOffer::Tick() {
    Wobble(_chips, 8);
}

}  // namespace Devaze::Game
