/*
 * Checks two aids for the player: the one-line hint about the cards held, and the panel that lists
 * the hand rankings. The hint test is a table of hole cards, board and expected text, where an
 * empty text means that no hint is due. The panel test opens one overlay twice, with the deck
 * setting changed in between, and compares the ink of the same card.
 */
#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "support/ui/UiDriver.h"
#include "table/HandRankingsPanel.h"
#include "table/hands/ContextHints.h"
#include "ui/Settings.h"
#include "ui/kit/CardUi.h"

namespace Devaze::Game {
namespace {

// No codes must mean an empty list, as before the flop, so the empty string is answered here
// without going through Split.
std::vector<std::string> Cards(std::string_view codes) {
    return codes.empty() ? std::vector<std::string>() : Text::Split(codes, ' ');
}

TEST(HandHelpTest, HintsNameTheDrawAndCountItsOuts) {
    const struct {
        const char* hole;
        const char* board;
        const char* hint;
    } cases[] = {
        {"Ks Kd", "", "Par forte de bolso: aumente com confiança"},
        {"Qs Qd", "", "Par de bolso: a trinca vem em 1 de cada 8 flops"},
        {"Js Ts", "", "Mesmo naipe e em sequência: flush e sequência possíveis"},
        {"Ah 2h", "", "Mesmo naipe: dá para formar flush"},
        {"Ah Kd", "", "Cartas em sequência: dá para formar sequência"},
        {"Qh 9d", "", ""},
        {"9h 8h", "7h 6c 2h", "Você tem flush draw e sequência: 15 cartas ajudam"},
        {"Kc 8h", "Ah 3h 2h", "Você tem flush draw: 9 cartas ajudam"},
        {"9c 8d", "7h 6s Kc 2d", "Você tem uma sequência aberta: 8 cartas ajudam"},
        {"9c 8d", "6h 5s Kc", "Você tem uma sequência quase pronta: 4 cartas ajudam"},
        {"Ac 9d", "2h 3s 4c", "Você tem uma sequência quase pronta: 4 cartas ajudam"},  // the ace plays low
        {"Ac Kd", "Qh Js 2c", "Você tem uma sequência quase pronta: 4 cartas ajudam"},  // and high
        {"Kc Ad", "2h 3s 8c", ""},                                                      // but not round the corner
        {"Kc 2d", "9h 8h 7h 6h", ""},                                                   // the board's draws alone
        {"9h 8h", "7h 6c 5h", ""},                                                      // a made straight
        {"9h 8h", "7h 6c 2h Kd Ks", ""},                                                // the river
        {"Ks Kd Ah Qh", "", ""},                                                        // Omaha
        {"?? ??", "", ""},
        {"9h 8h", "7h 6c 10h", ""},
    };
    // Outs shared by two draws count once. With 9h 8h on 7h 6c 2h, nine hearts make the flush and
    // eight fives and tens the straight, but 5h and Th are in both: 9 + 8 - 2 = 15.
    for (const auto& each : cases) {
        EXPECT_EQ(ContextHints::Describe(Cards(each.hole), Cards(each.board)), each.hint)
            << each.hole << " on " << each.board;
    }
}

TEST(HandHelpTest, RankingsShowTheDeckInUseAtEachOpening) {
    Testing::UiDriver ui;
    UiKit& kit = ui.Keep<UiKit>();
    kit.CanvasRoot().OnTick([&kit] { kit.TickKit(); });
    Overlay& rankings = kit.AddOverlay<HandRankingsPanel>(kit);
    // Opens the panel, reads the colour of the second card in Row8 and closes it again, so that
    // the next call is a new opening of the same panel.
    const auto inkOfTheLastDiamond = [&] {
        rankings.Open();
        ui.Wait(0.2);
        const auto cards = ui.FindNamed("Row8").Child("Example")->Children();
        EXPECT_EQ(cards.size(), 5);
        const Color ink = cards[1]->Find<Label>()->GetColor();
        ui.Tap("Fechar");
        return ink;
    };

    const Color red = inkOfTheLastDiamond();
    Settings::FourColor.Set(true);
    // Cleared after the setting changes and before the panel opens again, so the second reading
    // can't come from cards cached under the old setting.
    CardUi::ClearCache();
    const Color blue = inkOfTheLastDiamond();

    EXPECT_GT(red.r, red.b);
    EXPECT_GT(blue.b, blue.r);
}

}  // namespace
}  // namespace Devaze::Game
