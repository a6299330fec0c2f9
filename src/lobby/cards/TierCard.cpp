/*
 * Draws one place of the lobby's card row. The constructor builds the widgets once and leaves the
 * card hidden; later fillings only change their texts, sprites, colours and button layout.
 * FillCard writes the shared content, while OfferEnter, AllowEnter, RefuseEnter and SetEnterSplit
 * decide what the buttons say and whether they can be pressed. ShowAt then places the card, and a
 * press goes back to LobbyRoot with the card's index.
 */
#include "lobby/cards/TierCard.h"

#include "lobby/LobbyRoot.h"
#include "ui/Formats.h"
#include "ui/art/Shapes.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

constexpr float CardH = 640, CardY = 276;
constexpr float TableCx = 280, TableCy = 258;
constexpr float kGlowMargin = 40;
constexpr float kPipSize = 20, kPipGap = 12;

constexpr std::array<Color, 3> TournamentColors{{{0.80f, 0.50f, 0.22f}, {0.72f, 0.76f, 0.84f}, {0.95f, 0.78f, 0.20f}}};

// The static sprite is generated on the first call and shared by all cards.
Sprite SoftGlowSprite() {
    static const Sprite softGlow = ProcTex::NineSlice(ProcTex::SoftGlow(160, kGlowMargin, 26, {1, 0.8f, 0.3f}), 70);
    return softGlow;
}

}  // namespace

TierCard::TierCard(LobbyRoot& app, Node& row, int index) : _app(app), _index(index) {
    const std::string number = std::to_string(index);
    // The glow is a sibling of the panel, not its child, so ShowAt and Hide have to move and hide
    // it separately. It reaches 40 beyond the panel on each side, which makes it 720 high for a
    // card of 640.
    _glow = Place(app.Img(row, "Glow" + number, SoftGlowSprite()),
                  {0, 0, CardW + 2 * kGlowMargin, CardH + 2 * kGlowMargin});
    _panel = Place(app.Card(row, "Tier" + number), {0, 0, CardW, CardH});

    _header = Place(app.Img(_panel, "Header", kWhite), {6, 6, 548, 107});
    _title = Place(app.T(_panel, "Name", 40, Align::Center, kWhite), {22, 20, 516, 58}).SetBestFit(18, 40);
    CasinoUi::WithShadow(_title);
    for (int i = 0; i < Count(_pips); ++i) {
        _pips[i] = app.Img(_panel, "Pip" + std::to_string(i), LobbySprite(LobbyPiece::Pip), {1, 0.9f, 0.58f});
    }
    // Needed only once, as the number of pips depends on nothing but the card's index.
    ShowPips();
    BuildTable();

    _stat1 = BuildStatBox(app, _panel, 1, {24, 408, 248, 86});
    _stat2 = BuildStatBox(app, _panel, 2, {288, 408, 248, 86}, 34);
    _subline = Place(app.T(_panel, "Subline", 22, Align::Center, kWhite.WithAlpha(0.55f)), {20, 500, 520, 36});
    BuildButtons();

    _ribbon = Place(app.Img(_panel, "Ribbon", LobbySprite(LobbyPiece::Pill)), {162, -19, 236, 38});
    Stretch(app.T(_ribbon, "Text", 20, Align::Center, {0.2f, 0.12f, 0}, FontStyle::Bold)).SetText("RECOMENDADA");
    Hide();
}

void TierCard::BuildTable() {
    Place(_app.Img(_panel, "Stage", LobbySprite(LobbyPiece::Inset)), {24, 122, 512, 272});
    _spot = Place(_app.Img(_panel, "Spot", LobbySprite(LobbyPiece::Spot)), {0, 108, CardW, 300});
    _tableArt = PlaceCentered(_app.Img(_panel, "Table", kWhite), {TableCx, TableCy}, {TableArtW, TableArtH});
    _seats = SeatCircle(_app, _panel, {TableCx, TableCy});

    Place(_app.Img(_panel, "Plaque", LobbySprite(LobbyPiece::Plaque)), {184, 224, 192, 68});
    _centerSub = Place(_app.T(_panel, "Sub", 17, Align::Center, {0.96f, 0.82f, 0.46f, 0.95f}), {192, 227, 176, 22});
    _centerSub->SetBestFit(11, 17);
    _center = CasinoUi::WithShadow(Place(_app.T(_panel, "Center", 36, Align::Center, kWhite), {184, 245, 192, 46}));
}

void TierCard::BuildButtons() {
    // The handler holds the root and the index, not the card, so it does not depend on where the
    // card object lives.
    _enter = _app.Btn(_panel, "JOGAR", kAmber, 44).OnClick([&app = _app, index = _index] { app.OnCardEnter(index); });
    // The label of a disabled button says what is missing, so it must stay readable.
    StateTints tints = _enter->Tints();
    tints.disabled = kWhite;
    _enter->SetTints(tints);

    _enter2 = Place(_app.Btn(_panel, "", {0.22f, 0.50f, 0.86f}, 30), {320, 544, 200, 82});
    _enter2->OnClick([&app = _app, index = _index] { app.OnCardEnter2(index); }).Caption().SetFontSize(32);
}

void TierCard::ShowPips() const {
    // The first card shows one pip, the second two, and so on up to six. Three pips take 3 * 20 +
    // 2 * 12 = 84, and half of the remaining card width becomes the left margin.
    const int shown = std::min(_index + 1, Count(_pips));
    const float left = (CardW - kPipSize * shown - kPipGap * (shown - 1)) / 2;
    for (int i = 0; i < Count(_pips); ++i) {
        Place(*_pips[i], {left + (kPipSize + kPipGap) * i, 82, kPipSize, kPipSize}).SetActive(i < shown);
    }
}

void TierCard::ShowAt(float x, bool recommended) const {
    _panel->SetSprite(Lux::Panel(recommended)).SetPosition({x, ViewTop - CardY});
    _panel->Show();
    // Read back after the panel has been placed, then shifted by the margin so that the glow
    // surrounds it evenly.
    _glow->SetPosition(_panel->Position() + Vec2(-kGlowMargin, kGlowMargin));
    _glow->SetActive(recommended);
    _ribbon->SetActive(recommended);
}

void TierCard::Hide() const {
    _panel->Hide();
    _glow->Hide();
}

void TierCard::FillCard(const Content& content) const {
    _title->SetText(content.title);
    _centerSub->SetText(content.plaque.caption);
    _center->SetText(content.plaque.value);
    _stat1.Caption->SetText(content.priceCaption);
    _stat1.Value->SetText(PageStyle::Chips(content.price));
    _stat2.Caption->SetText(content.rightStat.caption);
    _stat2.Value->SetText(content.rightStat.value);
    _subline->SetText(content.subline);
    // The index is added so that cards with the same salt still pass different values.
    _seats.SetSeats(content.seated, content.faceSalt + _index);

    // The colours repeat when the row is longer than the palette: with three tournament colours,
    // index 4 takes the one at index 1.
    const Color accent = content.tournament ? TournamentColors[_index % Count(TournamentColors)]
                                            : TierColors[_index % Count(TierColors)];
    _tableArt->SetSprite(MiniTableSprite(accent));
    _header->SetSprite(TierHeaderSprite(accent));
    _spot->SetColor(SpotColor(accent, 0.85f));
}

void TierCard::OfferEnter(const std::string& text, int price) const {
    // A price of 5,000 with 3,800 chips leaves 1,200 missing and refuses; an exact match is
    // allowed. The subtraction is done in 64 bits because the int difference could overflow with a
    // negative wallet.
    if (const int64_t missing = int64_t{price} - _app.ChipsNow(); missing > 0) {
        RefuseEnter("Faltam " + PageStyle::Chips(missing) + " fichas", 36);
    } else {
        AllowEnter(text, 38);
    }
    // The card may have shown two buttons in its previous filling, so the single layout is set
    // again each time.
    SetEnterSplit(false);
}

void TierCard::AllowEnter(const std::string& text, int fontSize) const {
    // Sprite, enabled state and colour are all set anew, since the reused button may still carry
    // the look that RefuseEnter gave it.
    _enter->SetSprite(Lux::Button(Lux::Metal::Gold));
    _enter->SetEnabled(true);
    SetDisplay(_enter->Caption(), fontSize).SetColor(Lux::GoldInk).SetText(text);
}

void TierCard::RefuseEnter(const std::string& text, int fontSize) const {
    _enter->SetSprite(Lux::Button(Lux::Metal::Slate));
    _enter->SetEnabled(false);
    SetCondensed(_enter->Caption().SetFontSize(fontSize), true).SetColor(Lux::Muted).SetText(text);
}

void TierCard::SetEnterSplit(bool split) const {
    // Alone, the button spans 40 to 520. Split, it ends at 316, which leaves a gap of 4 before the
    // second button, and that one runs from 320 to the same right edge.
    Place(*_enter, {40, 544, split ? 276.f : 480.f, 82});
    _enter2->SetActive(split);
}

}  // namespace Devaze::Game
