/*
 * Tests the rules of the card game directly, with no server or socket. A game is set up with
 * chosen hands and a top card, and seats without a chosen hand are dealt seven cards. Cards that
 * someone must draw stay owed after a play until DealOwedCards is called, and the game refuses
 * further plays until then.
 */
#include <gtest/gtest.h>

#include "devserver/cardgames/coringa/CoringaGame.h"

namespace Devaze::Testing {
namespace {

using namespace DevServer;

struct CoringaRulesTest : testing::Test {
    // The fixed seed gives the same shuffles on each run, so a failure can be repeated.
    SeededRandom dice{7};
};

TEST_F(CoringaRulesTest, ACardFollowsByColourNumberOrKind) {
    const std::string hand = "r1 g5 g0 bskip grev yd2 wild w4";
    // Positions in the hand above, counted from 0. On "r5", r1 fits by colour, g5 by number, and
    // the two wild cards at 6 and 7 fit regardless.
    const std::pair<const char*, std::vector<int>> cases[]{
        {"r5", {0, 1, 6, 7}}, {"y0", {2, 5, 6, 7}}, {"rskip", {0, 3, 6, 7}}, {"bd2", {3, 5, 6, 7}}};
    for (const auto& [top, playable] : cases) {
        const CoringaGame game(2, dice, {.Hands = {hand}, .Top = top});
        EXPECT_EQ(game.Playable(0), playable) << top;
        // It is not seat 1's turn, so nothing in its hand counts as playable.
        EXPECT_TRUE(game.Playable(1).empty());
    }
}

TEST_F(CoringaRulesTest, EachCardDecidesWhoIsNextAndWhoDraws) {
    const struct {
        std::string card;
        // With two players a reverse comes back to seat 0. The neighbour holds 7 cards, 7 + 2 = 9
        // after "rd2" and 7 + 4 = 11 after "w4".
        int players, next, heldByNeighbour, color;
    } cases[]{{"r1", 4, 1, 7, 0},  {"rskip", 4, 2, 7, 0}, {"rrev", 4, 3, 7, 0}, {"rrev", 2, 0, 7, 0},
              {"rd2", 4, 2, 9, 0}, {"wild", 3, 1, 7, 2},  {"w4", 3, 2, 11, 2}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.card);
        CoringaGame game(each.players, dice, {.Hands = {each.card + " b1 b2"}, .Top = "r5"});
        // The chosen colour 2 counts for the wild cards alone; after a red card the colour stays
        // 0. Two cards remain in hand, so no call is due.
        game.Play(0, 0, 2, false);
        if (game.OwesCards()) game.DealOwedCards();
        EXPECT_EQ(game.Turn(), each.next);
        EXPECT_EQ(game.ViewFor(0).counts[1], each.heldByNeighbour);
        EXPECT_EQ(game.ViewFor(0).color, each.color);
    }
}

TEST_F(CoringaRulesTest, AForgottenCallIsPaidBeforeTheCardsEffect) {
    CoringaGame game(2, dice, {.Hands = {"rd2 r1"}, .Top = "r5"});
    // Leaves one card without the call, so two debts are open at once: the player's penalty and
    // the neighbour's forced draw.
    game.Play(0, 0, 0, false);
    EXPECT_THROW(game.Play(0, 0, 0, false), Refusal) << "the last card must not slip out before the penalty";

    game.DealOwedCards();
    EXPECT_EQ(game.ViewFor(0).log.what, "penalty");
    game.DealOwedCards();
    EXPECT_EQ(game.ViewFor(0).log.what, "forced");
    EXPECT_EQ(game.ViewFor(0).log.n, 3);
    // Seat 0 has 1 + 2 = 3 cards, its neighbour 7 + 2 = 9.
    EXPECT_EQ(game.ViewFor(0).counts, (std::vector{3, 9}));
}

TEST_F(CoringaRulesTest, AMoveThatIsNotAllowedChangesNothing) {
    CoringaGame game(2, dice, {.Hands = {"r1 g2 wild", "r2 r3"}, .Top = "r5"});
    const std::string before = Json::Write(CoringaViewDto{.game = game.ViewFor(0)});
    // Seat, card and colour: a seat out of turn and one that does not exist, a card that does not
    // fit, positions outside the hand, and colours outside 0 to 3.
    const int plays[][3]{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 3, 0}, {0, 2, 4}, {0, 2, -1}};
    for (const auto& [seat, index, color] : plays) EXPECT_THROW(game.Play(seat, index, color, false), Refusal);
    EXPECT_THROW(game.Draw(0), Refusal);
    EXPECT_THROW(game.Pass(0), Refusal);
    EXPECT_EQ(Json::Write(CoringaViewDto{.game = game.ViewFor(0)}), before);
}

TEST_F(CoringaRulesTest, AnEmptyPileIsRefilledFromAllDiscardsButTheTop) {
    CoringaDeck deck(dice);
    CoringaCards hand;
    // The deck has 108 cards; asking for more gives what there is instead of failing.
    EXPECT_EQ(deck.Deal(hand, 200), 108);

    for (const CoringaCardDto& card : ParseCoringaCards("r1 r2 r3")) deck.Discard(card);
    hand.clear();
    // Three discards less the top one leave two cards to deal. They are shuffled, so the next line
    // checks their sum and not their order.
    ASSERT_EQ(deck.Deal(hand, 4), 2);
    EXPECT_EQ(hand[0].v + hand[1].v, 1 + 2);
    EXPECT_EQ(deck.Top().v, 3);
}

TEST_F(CoringaRulesTest, BotsFinishEveryGame) {
    for (int round = 0; round < 300; ++round) {
        CoringaGame game(2 + round % 3, dice);
        for (int moves = 0; !game.IsOver(); ++moves) {
            // Turns a game that would go on for ever into a failure.
            ASSERT_LT(moves, 5000);
            game.OwesCards() ? game.DealOwedCards() : game.MoveForTurn(false);
        }
        EXPECT_EQ(game.ViewFor(0).counts[game.Winner()], 0);
    }
}

}  // namespace
}  // namespace Devaze::Testing
