/*
 * Builds a hidden pane of two panels, five fanned cards with chips on one side and a text with a
 * play button on the other. The constructor lays out the panels and leaves the labels empty.
 * FillCasinoHome writes the texts and makes the art at the first showing. Update touches only the
 * button, so it may run before that.
 */
#include "lobby/home/CasinoPane.h"

#include "lobby/LobbyPieces.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/CasinoUi.h"
#include "ui/kit/MenuFx.h"

namespace Devaze::Game {
namespace {

constexpr int kSmallestCoin = 10;
// The fill loop counts this array and uses the same index in kSampleChips, so the two must stay
// equally long.
constexpr std::array kRoyalFlush{"Ts", "Js", "Qs", "Ks", "As"};
constexpr std::array kSampleChips{10, 50, 100, 500, 1000};

}  // namespace

CasinoPane::CasinoPane(LobbyRoot& app, Node& page) {
    Node& pane = NewGroup(page, "CasinoHome");
    pane.Hide();
    _casinoArt = Place(CasinoUi::FramePanel(app, pane, "Art"), {80, 268, 780, 648});

    Image& info = Place(CasinoUi::FramePanel(app, pane, "Info"), {884, 268, 780, 648});
    _casinoTitle = Place(app.T(info, "Title", 56, Align::Left, Lux::GoldLight), {44, 30, 692, 90});
    _casinoText = Place(app.T(info, "Text", 28, Align::UpperLeft, kWhite.WithAlpha(0.88f)), {44, 130, 692, 300});
    _casinoText->SetWrap().SetLineSpacing(1.1f);
    _casinoLimits = Place(app.T(info, "Limits", 32, Align::Left, Lux::GoldLight, FontStyle::Bold), {44, 446, 692, 50});
    _casinoPlay = Place(app.Btn(info, "JOGAR", kAmber, 54), {44, 520, 692, 96});
    _casinoPlay->Caption().SetColor(kInkOnGold).SetBestFit(28, 54);
    _casinoPlay->OnClick([&app] { app.OpenCategory(LobbyCat::VpMaquinas); });

    // The callback keeps `this`, so the object must stay at its address until the pane is first
    // shown.
    MenuFx::WhenFirstShown(pane, [this, &app] { FillCasinoHome(app); });
}

void CasinoPane::Update(int chips) const {
    const bool can = chips >= kSmallestCoin;
    _casinoPlay->SetText(can ? "JOGAR" : "Fichas insuficientes").SetEnabled(can);
}

void CasinoPane::FillCasinoHome(const UiKit& app) const {
    _casinoTitle->SetText("VÍDEO POKER");
    _casinoText->SetText(
        "Receba cinco cartas, escolha quais segurar e troque o resto. A tabela paga cada combinação.\n\n"
        "•  Par de valetes ou melhor já paga\n"
        "•  Royal flush paga 800 por moeda com 5 moedas\n"
        "•  Uma troca por mão");
    _casinoLimits->SetText("1 a 5 moedas de 10, 50, 100 ou 500 fichas");

    for (int i = 0; i < Count(kRoyalFlush); ++i) {
        // Runs from -2 to 2. Card 0 gets centre x 170, y 278 and angle -14; card 4 mirrors it at x
        // 610 and angle 14.
        const auto fromMiddle = static_cast<float>(i - 2);
        ArtCard(kRoyalFlush[i], {390 + 110 * fromMiddle, 250 + 14 * std::abs(fromMiddle)}, 200, 7 * fromMiddle);
        Image& chip = app.Img(_casinoArt, "Chip" + std::to_string(i), CasinoUi::ChipIcon(kSampleChips[i]));
        // 340 is a left edge: with a width of 100 the middle chip is centred on 390, as the middle
        // card is.
        Place(chip, {340 + 120 * fromMiddle, 500, 100, 100});
    }
}

void CasinoPane::ArtCard(std::string_view code, Vec2 center, float width, float angle) const {
    const CardUi::Card card = CardUi::Create(_casinoArt, code, width);
    CardUi::PlaceCenter(card, center.x, center.y);
    card.root->SetRotation(-angle);
}

}  // namespace Devaze::Game
