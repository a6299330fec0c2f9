/*
 * Checks the words and amounts the table offers a player: the info box, the waiting line, rebuy
 * offers and raise presets. The views are samples changed one field at a time and read through
 * Mine, so that a difference in the answer comes from that field. Amounts are checked at both ends
 * of the legal range and at the limits of a 32-bit number.
 */
#include "table/TableTexts.h"

#include <gmock/gmock.h>

#include "support/app/TableRig.h"
#include "table/hud/Turn.h"

namespace Devaze::Game {
namespace {

using namespace Testing::SampleTables;
using testing::EndsWith;

TableState Mine(const TableViewDto& view) {
    return {view, Testing::TableRig::kMe};
}

TEST(TableTextsTest, TheInfoBoxFollowsTheTable) {
    TableViewDto unconfigured = Preflop(2);
    // Without a config the blinds read 0/0 instead of failing.
    unconfigured.config.reset();
    TableViewDto splitPot = Showdown(2);
    // The payout to "gone" belongs to nobody at the table and gets no line.
    splitPot.payouts = {{"me", 1200}, {"gone", 5}, {"p1", 40}};
    TableViewDto beforeFirstHand = AsTournament(Preflop(6));
    // An empty phase means that no hand has begun, so the box announces the start.
    beforeFirstHand.phase.clear();

    const std::pair<TableViewDto, std::string> cases[]{
        {MyTurn(Preflop(2)), "Pré-flop   ·   Pote 30\nBlinds 10/20\nSua vez: 14s"},
        {unconfigured, "Pré-flop   ·   Pote 30\nBlinds 0/0"},
        {Watched(AsOmaha(Flop(2))), "PLO · POT-LIMIT   ·   Plateia: 3\nFlop   ·   Pote 255\nBlinds 10/20"},
        {splitPot, "Fim da mão\nVocê ganhou 1200 (Flush, ás alto)\nMarina ganhou 40 (Par de reis)"},
        {AsTournament(MyTurn(Preflop(6))),
         "Pré-flop   ·   Pote 30   ·   14s\nNível 2   ·   Blinds 10/20\nRestam 6 de 6   ·   sobe em 47s"},
        {beforeFirstHand, "O torneio vai começar!\nNível 2   ·   Blinds 10/20\nRestam 6 de 6   ·   sobe em 47s"},
    };
    for (const auto& [view, text] : cases) EXPECT_EQ(TableTexts::InfoText(Mine(view)), text);
}

TEST(TableTextsTest, ThePlayersOwnFateComesBeforeWhoseTurnItIs) {
    TableViewDto view = Flop(3);
    EXPECT_EQ(TableTexts::WaitText(Mine(view)), "Vez de Marina  ·  14s");
    // The flags pile up: the player is all-in, then also folded, then the hand ends too. Each
    // later answer must therefore outrank the ones before it.
    view.players[0].allIn = true;
    EXPECT_EQ(TableTexts::WaitText(Mine(view)), "Você está all-in");
    view.players[0].folded = true;
    EXPECT_EQ(TableTexts::WaitText(Mine(view)), "Você desistiu desta mão");
    view.phase = "complete";
    EXPECT_EQ(TableTexts::WaitText(Mine(view)), "Próxima mão em instantes...");
}

TEST(TableTextsTest, ChipsAreOfferedOnlyBetweenHandsUnlessTheSeatIsHeld) {
    TableViewDto view = Flop(2);
    const auto offers = [&] { return TableTexts::OffersOf(Mine(view)); };
    // An empty stack during a hand may still win the pot, so nothing is offered until the hand is
    // complete.
    view.players[0].stack = 0;
    EXPECT_EQ(offers().Rebuy, "");
    view.phase = "complete";
    EXPECT_EQ(offers().Rebuy, "Você ficou sem fichas\nRecomprar 2000");

    // The phase and the empty stack carry over, but a tournament without rebuy terms offers
    // nothing.
    view = AsTournament(view);
    EXPECT_EQ(offers().Rebuy, "");
    view.tournament->rebuy = RebuyInfoDto{.cost = 1000, .chips = 1500, .left = 1, .open = true};
    view.tournament->addon = AddonInfoDto{.cost = 1000, .chips = 2500, .open = true};
    EXPECT_THAT(offers().Rebuy, EndsWith("+1.500 fichas  ·  1 restante"));
    EXPECT_EQ(offers().Addon, "Add-on por 1.000\n+2.500 fichas");

    view.phase = "turn";
    EXPECT_EQ(offers().Rebuy + offers().Addon, "");
    // A held seat has a running countdown, so this offer can't wait for the hand to end.
    view.tournament->rebuy->holdSecondsLeft = 12;
    EXPECT_EQ(offers().Rebuy, "Você foi eliminado!\nRecomprar por 1.000  (12s)");
    // A final place ends the offer even though the hold is still set.
    view.players[0].place = 4;
    EXPECT_EQ(offers().Rebuy, "");
}

TEST(TableTextsTest, PresetsRaiseByAShareOfThePotWithinTheLegalRange) {
    using enum Turn::Preset;
    Turn turn{.Legal = {.toCall = 100, .minRaiseTo = 200, .maxRaiseTo = 2000}, .Pot = 300, .MyBet = 50};
    const auto amounts = [&] {
        return std::array{turn.QuickAmount(Minimum), turn.QuickAmount(HalfPot), turn.QuickAmount(ThreeQuartersPot),
                          turn.QuickAmount(Pot), turn.QuickAmount(Maximum)};
    };
    // Calling 100 makes the pot 400. The presets add a share of that to the 150 needed to call:
    // 150 + 200 = 350, 150 + 300 = 450 and 150 + 400 = 550.
    EXPECT_EQ(amounts(), (std::array{200, 350, 450, 550, 2000}));
    // Raising the minimum to 600 lifts all the smaller presets to it.
    turn.Legal.minRaiseTo = 600;
    EXPECT_EQ(amounts(), (std::array{600, 600, 600, 600, 2000}));

    turn = {.Legal = {.maxRaiseTo = 100}, .Pot = 5};
    // Half of 5 is 2.5, which rounds to 2.
    EXPECT_EQ(turn.QuickAmount(HalfPot), 2) << "halves go to even";
    turn = {.Legal = {.toCall = INT32_MAX, .maxRaiseTo = INT32_MAX}, .Pot = INT32_MAX, .MyBet = INT32_MAX};
    // The true sum doesn't fit into 32 bits, so it must be held at the maximum instead of wrapping
    // round to a negative raise.
    EXPECT_EQ(turn.QuickAmount(Pot), INT32_MAX);
}

TEST(TableTextsTest, AStepIsTheBigBlindOrTenWithoutOne) {
    TableViewDto view = MyTurn(Flop(2));
    EXPECT_EQ(Turn::Of(Mine(view))->Stepped(300, 1), 320);
    // One step of 20 down would be 260, below the smallest legal raise.
    EXPECT_EQ(Turn::Of(Mine(view))->Stepped(280, -1), 270) << "the minimum raise";
    view.config->bigBlind = 0;
    // A big blind of 0 still moves by one chip, or the button would do nothing. A missing config
    // gives steps of ten.
    EXPECT_EQ(Turn::Of(Mine(view))->Stepped(300, 1), 301);
    view.config.reset();
    EXPECT_EQ(Turn::Of(Mine(view))->Stepped(300, 1), 310);
}

}  // namespace
}  // namespace Devaze::Game
