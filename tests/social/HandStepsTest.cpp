/*
 * Checks how a recorded hand becomes a series of replay steps and how its analysis becomes text,
 * without starting the app. HandSteps takes a whole record and works out, for any index, the move,
 * the board, the pot and the label and cards of each seat. Most tests start from the same
 * three-handed showdown and alter one part of it. The player's own seat is index 1.
 */
#include "social/hands/HandSteps.h"

#include <gmock/gmock.h>

#include "social/hands/HandTexts.h"
#include "support/app/ProfileRoutes.h"

namespace Devaze::Testing {
namespace {

using Profile::ShowdownHand;
using testing::ElementsAre;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

Texts InfosOf(const HandSteps::Step& step) {
    Texts infos;
    for (const HandSteps::Seat& seat : step.seats) infos.push_back(seat.info);
    return infos;
}

TEST(HandStepsTest, EachStepHasItsMoveBoardPotAndLabels) {
    struct Expected {
        int index;
        const char* description;
        int board, pot;
        Texts infos;
    };
    // Step 0 has the blinds posted, steps 1 to 9 are moves and step 10 is the end, 11 in all. The
    // pot goes 10 + 20 = 30, then 90 with Bia's 60 and 130 with the player's 40. A seat without a
    // recent move shows its stack: Bia's 360 less 60 is 300.
    const Expected steps[] = {
        {0, "Início da mão: blinds postados", 0, 30, {"blind 10", "blind 20", "360"}},
        {1, "Bia aumentou (+60)", 0, 90, {"blind 10", "blind 20", "aumentou"}},
        {2, "Caio desistiu", 0, 90, {"desistiu", "blind 20", "aumentou"}},
        {3, "Você pagou 40", 3, 130, {"desistiu", "pagou", "aumentou"}},
        {4, "Você passou", 3, 130, {"desistiu", "passou", "300"}},
        {8, "Bia foi all-in (+200)", 4, 530, {"desistiu", "passou", "ALL-IN"}},
        {9, "Você pagou 200", 4, 730, {"desistiu", "pagou", "ALL-IN"}},
        {10, "Showdown", 5, 730, {"desistiu", "Trinca  <color=#7CFC8A>+730</color>", "Par"}},
    };
    const HandSteps hand(ShowdownHand());
    ASSERT_EQ(hand.Steps(), 11);
    for (const Expected& expected : steps) {
        SCOPED_TRACE(expected.index);
        const HandSteps::Step step = hand.At(expected.index);
        EXPECT_EQ(step.description, expected.description);
        EXPECT_EQ(Count(step.board), expected.board);
        EXPECT_EQ(step.pot, expected.pot);
        EXPECT_EQ(InfosOf(step), expected.infos);
    }
}

TEST(HandStepsTest, OthersShowTheirCardsOnlyAtAShowdown) {
    HandRecordDto record = ShowdownHand();
    EXPECT_THAT(HandSteps(record).At(9).seats[1].cards, ElementsAre("As", "Ah"));
    EXPECT_THAT(HandSteps(record).At(9).seats[2].cards, ElementsAre("??", "??"));
    EXPECT_THAT(HandSteps(record).At(10).seats[2].cards, ElementsAre("Kc", "Kd"));
    // A seat that folded has no cards left, not even hidden ones, and the showdown does not bring
    // them back.
    EXPECT_THAT(HandSteps(record).At(10).seats[0].cards, IsEmpty());

    // Without a showdown the last step keeps the others' cards hidden, and the winner's label has
    // the amount but no name of a hand.
    record.showdown = false;
    const HandSteps::Step end = HandSteps(record).At(10);
    EXPECT_EQ(end.description, "Fim da mão");
    EXPECT_THAT(end.seats[2].cards, ElementsAre("??", "??"));
    EXPECT_EQ(end.seats[1].info, "<color=#7CFC8A>+730</color>");

    // Four cards in one seat make it a four-card hand, so seat 1 shows four hidden cards although
    // its own list has two.
    record.players[2].hole = {"Kc", "Kd", "2h", "3h"};
    EXPECT_THAT(HandSteps(record).At(0).seats[1].cards, ElementsAre("??", "??", "??", "??"));
}

TEST(HandStepsTest, AnUnknownSeatKeepsItsStepAndMovesNoChips) {
    HandRecordDto record = ShowdownHand();
    // Replacing the actions removes the blinds too, so the pot starts at 0. Seat 7 does not exist:
    // its move is described but its 500 chips are not counted. The two largest amounts add up to
    // 4,294,967,294, more than 32 bits hold. An unknown move is shown by its raw name.
    record.actions = {{7, "call", 500, "flop"}, {1, "straddle", INT32_MAX, "flop"}, {2, "call", INT32_MAX, "flop"}};
    const HandSteps hand(record);
    EXPECT_EQ(hand.At(1).description, "Jogador pagou 500");
    EXPECT_EQ(hand.At(1).pot, 0);
    EXPECT_EQ(hand.At(2).description, "Você straddle");
    EXPECT_EQ(hand.At(3).pot, 2 * int64_t{INT32_MAX});
}

TEST(HandStepsTest, TheAnalysisKeepsUpWithTheStreet) {
    HandAnalysisDto analysis{.streets = {{"preflop", 2, 73.44f}, {"flop", 1, 96}}, .notes = {{.text = "Boa."}}};
    const std::string preflop = "ANÁLISE (sua equidade)\nPré-flop: 73,4% contra 2 mãos\n";
    // During the replay only streets up to the present one are listed. The turn has no figures of
    // its own, so it shows the two before it.
    EXPECT_EQ(HandTexts::AnalysisText(analysis, false, "preflop"), preflop);
    EXPECT_EQ(HandTexts::AnalysisText(analysis, false, "turn"), preflop + "Flop: 96% contra 1 mão\n");
    // At the end the street no longer limits the text, and the notes follow. Below, a reason for
    // having no analysis replaces all of it.
    EXPECT_EQ(HandTexts::AnalysisText(analysis, true, "preflop"), preflop + "Flop: 96% contra 1 mão\n\n• Boa.");

    analysis.unavailable = "Só Hold'em.";
    EXPECT_EQ(HandTexts::AnalysisText(analysis, true, "river"), "ANÁLISE\nSó Hold'em.");
    EXPECT_EQ(HandTexts::AnalysisText({}, true, "river"), "");
}

}  // namespace
}  // namespace Devaze::Testing
