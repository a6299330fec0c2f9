/*
 * Builds the whole panel once in the constructor and refills it for each offer. Show saves the
 * pack, turns the remaining seconds into a deadline on the real-time clock, sets colours, texts
 * and digits, and opens the overlay. Tick counts down to that deadline and then switches off
 * buying. To keep both cheap, the pictures are repainted only for another offer key or pack, and
 * the digits are rewritten only when the second changes.
 */
#include "store/offers/SpecialOfferPanel.h"

#include <fmt/core.h>

#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "store/StoreStyle.h"
#include "store/shop/ShopPage.h"
#include "ui/Formats.h"
#include "ui/art/EventArt.h"
#include "ui/kit/CasinoUi.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

using PageStyle::Chips;

constexpr float PanelX = 210, PanelY = 170, PanelW = 1500, PanelH = 740;
constexpr float kDealX = 580, kDealW = 880;

// Matched to kOfferChips by index, so a chip added there needs a corner here.
constexpr std::array<Vec2, kOfferChips.size()> kArtChipCorners{
    {{200, 96}, {275, 76}, {350, 90}, {418, 104}, {308, 54}}};
constexpr std::array kFanChips{10'000, 1000, 50'000};

// Only the percentage, the pack's name and the two chip amounts come from the offer. The other
// terms, such as the 150% limit, are fixed text and must be kept true by hand.
std::string Rules(const SpecialOfferData& offer) {
    return fmt::format(
        "•  O bônus de {}% vem junto com a compra do pacote {}: você recebe as {} fichas do pacote mais {} fichas "
        "extras, pelo mesmo preço.\n"
        "•  Vale só para este pacote e só até o fim do evento (veja o relógio). A compra feita antes do fim leva o "
        "bônus.\n"
        "•  O bônus é entregue automaticamente com a compra; não precisa de código.\n"
        "•  Soma com o bônus de primeira compra, se a sua conta ainda não comprou fichas (no máximo +150% das fichas "
        "do pacote no total).\n"
        "•  Fichas compradas não expiram. Só para maiores de 18 anos. Jogue com responsabilidade.",
        offer.percent, offer.packageName, Chips(offer.baseChips), Chips(offer.bonusChips));
}

}  // namespace

SpecialOfferPanel::SpecialOfferPanel(StoreRoot& app) : OverlayOf(app, "SpecialOffer", "", Lux::GoldLight, false) {
    // The panel and the art node come first because the build steps below add to them or place
    // things around them.
    _panel = Place(App.Img(Stage, "Panel", kWhite), {PanelX, PanelY, PanelW, PanelH});
    _art = Place(_panel->Add("Art"), {30, 140, 510, 380});
    BuildCountdown();
    BuildDeal();
    BuildRibbonAndCorner();
    BuildRules();
}

Label& SpecialOfferPanel::AddText(Node& parent, std::string_view name, int size, Color color) const {
    return App.T(parent, name, size, Align::Center, color, FontStyle::Bold);
}

void SpecialOfferPanel::BuildCountdown() {
    _accented.emplace_back(Place(AddText(_panel, "Sub", 30, kWhite), {30, 538, 510, 36}).SetText("TERMINA EM"));
    // Three pairs of boxes for hours, minutes and seconds, from left to right, the order in which
    // UpdateDigits fills them. A box is 66 wide, so the first pair ends at 176 and leaves room for
    // the colon at 180.
    for (const int x : {38, 110, 216, 288, 394, 466}) {
        Image& box = Place(App.Well(_panel, "DigitBox"), {x, 582, 66, 88});
        _digit.emplace_back(Stretch(AddText(box, "Value", 70, kWhite)));
    }
    for (const int x : {180, 358}) {
        _accented.emplace_back(Place(AddText(_panel, "Value", 56, kWhite), {x, 580, 34, 88}).SetText(":"));
    }
}

void SpecialOfferPanel::BuildDeal() {
    _old = Place(AddText(_panel, "Amount", 50, kWhite.WithAlpha(0.55f)), {kDealX, 140, kDealW, 64});
    _strike = App.Img(_panel, "Strike", Color{0.95f, 0.25f, 0.25f, 0.95f});
    _amount = Place(AddText(_panel, "Amount", 150, Lux::GoldHi), {kDealX, 204, kDealW, 160});
    CasinoUi::WithShadow(_amount).SetBestFit(60, 160).SetWrap().SetTruncate();
    Place(AddText(_panel, "Sub", 38, kWhite), {kDealX, 362, kDealW, 44}).SetText("FICHAS");

    _pillImg = Place(App.Img(_panel, "BonusPill", kWhite), {680, 420, 680, 68});
    _bonusPill = Stretch(AddText(_pillImg, "Sub", 40, kWhite));
    _extras = Place(AddText(_panel, "Sub", 32, Lux::Mint), {kDealX, 494, kDealW, 40});
    _firstNote = Place(App.T(_panel, "Sub", 26, Align::Center, Lux::Muted), {kDealX, 534, kDealW, 34});

    // The handler reads _pack at the tap, so this one button sells whichever pack the last Show
    // saved.
    _buy = Place(App.Btn(_panel, "COMPRAR", {0.13f, 0.62f, 0.27f}, 62), {700, 584, 640, 112}).OnClick([this] {
        Close();
        App.BuyPack(_pack);
    });
    _footer = Place(App.T(_panel, "Sub", 24, Align::Center, kWhite.WithAlpha(0.6f)), {30, 706, 1440, 30});
}

void SpecialOfferPanel::BuildRibbonAndCorner() {
    _ribbon = Place(App.Img(_panel, "Ribbon", kWhite), {-44, -34, 900, 126});
    _ribbonText = Place(AddText(_ribbon, "Title", 40, kWhite), {56, 6, 740, 100});
    CasinoUi::WithShadow(_ribbonText).SetBestFit(22, 44).SetWrap().SetTruncate();
    _eventName = Place(AddText(_panel, "Sub", 28, kWhite), {40, 98, 800, 36}).SetAlign(Align::Left);
    _accented.push_back(_eventName);

    // _info is still unset here, as BuildRules runs later; the handler reads it only at the tap.
    Place(App.Btn(_panel, "i", {0.18f, 0.4f, 0.82f}, 40), {1324, -14, 76, 76}).OnClick([this] {
        _info->SetActive(!_info->IsActive());
    });
    Place(App.Btn(_panel, "X", {0.82f, 0.14f, 0.16f}, 42), {1416, -22, 92, 92}).OnClick([this] { Close(); });
}

void SpecialOfferPanel::BuildRules() {
    _info = Place(App.Img(_panel, "Rules", Color{0.02f, 0.03f, 0.09f, 0.97f}, true), {60, 110, 1380, 590});
    // The sheet lies over the buy button, so it must catch the taps that would otherwise reach it.
    _info->SetTakesTaps(true);
    Place(AddText(_info, "Title", 40, Lux::GoldLight), {0, 20, 1380, 56}).SetText("REGRAS DA OFERTA");
    _infoText = Place(App.T(_info, "Heading", 30, Align::UpperLeft, kWhite), {50, 92, 1280, 400});
    _infoText->SetWrap().SetTruncate().SetLineSpacing(1.1f).SetBestFit(20, 30);  // a wider font must cut no rule
    Place(App.Btn(_info, "ENTENDI", kAmber, 36), {530, 502, 320, 70}).OnClick([this] { _info->Hide(); });
}

void SpecialOfferPanel::Show(const SpecialOfferData& offer, const StorePackDto& pack, double remainingSeconds) {
    // Must precede FillDeal, which reads the first-purchase bonus and the price from _pack.
    _pack = pack;
    _endsAtTime = Clock::Real() + remainingSeconds;
    ApplyTheme(offer);
    _ribbonText->SetText(Text::Upper(offer.banner));
    _eventName->SetText("OFERTA ESPECIAL  ·  " + Text::Upper(offer.name));
    FillDeal(offer);
    _infoText->SetText(Rules(offer));
    // Rounded up, so that 0.2 seconds still shows as 1 and zero appears only when the offer is
    // over.
    UpdateDigits(CeilToInt(remainingSeconds));

    Open();
    Sfx::Play(Sfx::Kind::Coins, 0.7f);
}

void SpecialOfferPanel::FillDeal(const SpecialOfferData& offer) {
    _old->SetText(Chips(offer.baseChips));
    // Measured after the text is set. A 300-wide amount gets a line of 324 starting at 580 + (880
    // - 324) / 2 = 858, which centres it on the amount; the line stops growing at 520.
    const float strikeWidth = std::min(_old->PreferredWidth() + 24, 520.f);
    Place(*_strike, {kDealX + (kDealW - strikeWidth) / 2, 172, strikeWidth, 5});
    _amount->SetText(Chips(offer.totalChips));
    _bonusPill->SetText(fmt::format("+{}% DE BÔNUS", offer.percent));
    _extras->SetText("+" + Chips(offer.bonusChips) + " fichas extras no pacote " + offer.packageName);
    _firstNote->SetText("Primeira compra? Leva mais +" + Chips(_pack.firstBonus) + " de bônus.");
    _firstNote->SetActive(_pack.firstBonus > 0);

    // Tick disables this button when an offer runs out, so each Show has to enable it again.
    _buy->SetText(ShopPage::Price(_pack)).SetEnabled(true);
    _footer->SetText(_pack.priceText.empty()
                         ? "Mesmo preço do pacote. O bônus entra junto com as fichas, ao confirmar a compra."
                         : "Compra pela App Store. O bônus entra junto com as fichas, na hora.");
}

void SpecialOfferPanel::ApplyTheme(const SpecialOfferData& offer) {
    const OfferPaletteDto& palette = offer.palette;
    const Color accent = EventArt::Hex(palette.accent, Lux::GoldLight);
    // Done before the early return below, so the accent follows the palette at each Show even when
    // the pictures stay.
    for (Label& label : _accented) label.SetColor(accent);

    const std::string themeKey = offer.key + "|" + offer.packageId;
    // Stores the new key and compares the old one in a single step. A change of palette or symbol
    // alone, under the same key and pack, does not repaint the pictures.
    if (std::exchange(_themeKey, themeKey) == themeKey) return;

    const Color ribbon = EventArt::Hex(palette.ribbon, Lux::Ruby);
    _panel->SetSprite(
        EventArt::PanelFrame(EventArt::Hex(palette.bg1, Lux::NavyHi), EventArt::Hex(palette.bg2, Lux::Navy)));
    _ribbon->SetSprite(EventArt::Ribbon(ribbon));
    _pillImg->SetSprite(Lux::ButtonOf(ribbon));
    BuildArt(offer, accent);
}

void SpecialOfferPanel::BuildArt(const SpecialOfferData& offer, Color accent) {
    _art->DestroyChildren();
    // These refer to the children just destroyed, and Tick wobbles whatever is in the list.
    _artChips.clear();
    for (int i = 0; i < Count(kOfferChips); ++i) {
        const Vec2 corner = kArtChipCorners[i];
        _artChips.emplace_back(Place(App.Img(_art, "Chip", StoreChip(kOfferChips[i])), {corner.x, corner.y, 112, 112}));
    }
    // Added after the small chips so that it stands in front of them and they seem to rise out of
    // it.
    Place(App.Img(_art, "Maleta", EventArt::Briefcase()), {170, 80, 320, 320}).SetKeepAspect();

    if (offer.symbol == "fichas") {
        for (int i = 0; i < Count(kFanChips); ++i) {
            // Each chip lies 26 further right, 66 lower and 12 degrees further round: the first is
            // at (6, 60) with -14 degrees, the third at (58, 192) with 10.
            Place(App.Img(_art, "Fan", StoreChip(kFanChips[i])), {26 * i + 6, 66 * i + 60, 150, 150})
                .SetRotation(12.f * i - 14);
        }
    } else if (const Sprite symbol = EventArt::Symbol(offer.symbol, accent)) {
        // Reached only when the symbol has a picture; otherwise the briefcase stands without one.
        Place(App.Img(_art, "Simbolo", symbol), {0, 4, 230, 230}).SetKeepAspect().SetRotation(8);
    }
}

void SpecialOfferPanel::UpdateDigits(int totalSeconds) {
    const int seconds = std::max(totalSeconds, 0);
    // _lastSeconds starts at -1, which a clamped value never equals, so the first call always
    // writes.
    if (std::exchange(_lastSeconds, seconds) == seconds) return;
    // Gives exactly one character per box: 93,784 seconds become "260304", for 26 h 03 min 04 s.
    // Hours stop at 99, since a third digit would shift the rest.
    const std::string digits =
        fmt::format("{:02}{:02}{:02}", std::min(seconds / 3600, 99), seconds / 60 % 60, seconds % 60);
    for (int i = 0; i < Count(_digit); ++i) _digit[i]->SetText(digits.substr(i, 1));
}

void SpecialOfferPanel::Tick() {
    const double remaining = _endsAtTime - Clock::Real();
    UpdateDigits(CeilToInt(remaining));
    Wobble(_artChips, 7);
    if (remaining > 0) return;

    // Runs on every Tick after the end, and lasts until the next Show resets the button and the
    // footer.
    _buy->SetEnabled(false);
    _footer->SetText("Esta oferta terminou.");
}

}  // namespace Devaze::Game
