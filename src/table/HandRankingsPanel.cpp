/*
 * Shows the poker hands in numbered rows, each with a name, a description and five example cards.
 * The constructor lays out the text and an empty node for each row, and `Tick` then fills one node
 * a frame until `_examplesShown` reaches the row count. `OnOpen` sets that counter back to 0,
 * which makes `Tick` go through the rows again.
 */
#include "table/HandRankingsPanel.h"

#include "platform/core/Text.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Game {
namespace {

struct Row {
    const char* name;
    const char* desc;
    const char* cards;
};

constexpr Row Rows[] = {
    {"Straight flush", "Cinco cartas em sequência, todas do mesmo naipe", "As Ks Qs Js Ts"},
    {"Quadra", "Quatro cartas do mesmo valor", "9s 9h 9d 9c Kh"},
    {"Full house", "Uma trinca mais um par", "Kh Kd Ks 4c 4h"},
    {"Flush", "Cinco cartas do mesmo naipe (fora de sequência)", "Ah 9h 7h 4h 2h"},
    {"Sequência", "Cinco cartas em sequência, naipes misturados", "9c 8d 7h 6s 5c"},
    {"Trinca", "Três cartas do mesmo valor", "Qs Qh Qd 8c 3h"},
    {"Dois pares", "Dois pares de valores diferentes", "Js Jh 5d 5c Ah"},
    {"Par", "Duas cartas do mesmo valor", "Ts Th Ad 7c 4s"},
    {"Carta alta", "Nenhuma combinação: vale a carta mais alta", "As Jd 8h 5c 3s"},
};

}  // namespace

HandRankingsPanel::HandRankingsPanel(UiKit& app)
    : OverlayOf(app, "HandRankingsPanel", "RANKING DAS MÃOS", Lux::GoldLight) {
    Place(App.T(Stage, "Subtitle", 26, Align::Center, kWhite.WithAlpha(0.6f)), {160, 100, 1600, 36})
        .SetText(
            "Da mais forte para a mais fraca. Vale a melhor combinação de 5 cartas entre as suas 2 e as 5 da mesa.");

    // Rows are 84 high and 92 apart: row 0 starts at 148 and row 8 at 148 + 92 * 8 = 884, ending
    // at 968.
    for (int i = 0; i < Count(Rows); ++i) {
        Image& row = Place(App.Card(Stage, "Row" + std::to_string(i), i == 0), {160, 148 + 92 * i, 1600, 84});
        Place(App.T(row, "Position", 40, Align::Center, Lux::GoldLight, FontStyle::Bold), {10, 0, 80, 84})
            .SetText(std::to_string(i + 1));
        Place(App.T(row, "Hand", 34, Align::Left, kWhite, FontStyle::Bold), {100, 6, 420, 44}).SetText(Rows[i].name);
        Place(App.T(row, "Desc", 24, Align::Left, kWhite.WithAlpha(0.65f)), {100, 48, 700, 30}).SetText(Rows[i].desc);
        _examples.emplace_back(Stretch(row.Add("Example")));
    }
}

void HandRankingsPanel::Tick() {
    if (_examplesShown == Count(Rows)) return;
    const int row = _examplesShown++;
    const std::vector<std::string> codes = Text::Split(Rows[row].cards, ' ');

    // On a second opening the node still holds the cards of the first, which would otherwise stay
    // beside the new ones.
    _examples[row]->DestroyChildren();
    for (int i = 0; i < Count(codes); ++i) {
        // Five cards have their centres at 1100, 1190, 1280, 1370 and 1460, and 42 is half the
        // row's height.
        CardUi::PlaceCenter(CardUi::Create(_examples[row], codes[i], 52), 1100 + 90 * i, 42);
    }
}

}  // namespace Devaze::Game
