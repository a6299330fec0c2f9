/*
 * Checks the rules of a single poker hand by driving it directly, with no server or table around
 * it. HandOf builds a hand from stacks, hole cards and a known board, and a test then feeds it
 * moves through Act, calling NextStreet whenever nobody is left to act. Small scripted hands pin
 * down exact blinds, raise limits and payouts. A long seeded run then plays random setups with
 * random moves and checks each finished hand against its own log, so that chips are neither made
 * nor lost.
 */
#include "devserver/poker/rules/PokerHand.h"

#include <gmock/gmock.h>

#include "devserver/poker/rules/Bots.h"

namespace Devaze::DevServer {
namespace {

using testing::ElementsAre;

struct Entrant {
    int stack;
    const char* hole;
};

/// At blinds of 5 and 10. The seats count from the left of the button.
PokerHand HandOf(std::vector<Entrant> entrants, const char* board = "2c 3d 7h 8s Jc") {
    // Seat 0 is the small blind and seat 1 the big blind, but with two players seat 0 posts the
    // big blind and seat 1, the button, the small one. The last entrant is thus the button in both
    // cases.
    HandSetup setup{.Blinds = {5, 10}, .Board = SplitCards(board)};
    for (const auto& [stack, hole] : entrants) setup.Players.push_back({Count(setup.Players), stack, SplitCards(hole)});
    // The first player's cards decide the game for all: four hole cards mean pot-limit Omaha. At
    // least one entrant is needed, or this reads past the end.
    setup.PotLimit = setup.Players[0].Hole.size() == 4;
    return PokerHand(setup);
}

/// Plays the moves, and then checks the hand down.
void PlayOut(PokerHand& hand, const std::vector<ActionDto>& moves) {
    // A move is used up only when someone has to act, so a script runs on across streets without
    // marking them. Once it is spent everyone checks, and a check is refused when there is a bet
    // to call, so a script must settle each bet it opens.
    for (size_t next = 0; !hand.IsComplete();) {
        if (!hand.ToAct()) {
            hand.NextStreet();
        } else {
            hand.Act(next < moves.size() ? moves[next++] : ActionDto{"check"});
        }
    }
}

std::vector<int> Each(const PokerHand& hand, int HandPlayer::* field) {
    std::vector<int> values;
    for (const HandPlayer& player : hand.Players()) values.push_back(player.*field);
    return values;
}

// Both ends are totals to raise to for the player whose turn it is, not the amount added on top.
std::pair<int, int> RaiseRange(const PokerHand& hand) {
    return {hand.Legal().minRaiseTo, hand.Legal().maxRaiseTo};
}

TEST(PokerHandTest, TheButtonActsFirstBeforeTheFlopOnlyHeadsUpAndTheBigBlindHasTheOption) {
    PokerHand headsUp = HandOf({{100, "As Ah"}, {100, "Ks Kh"}});
    EXPECT_THAT(Each(headsUp, &HandPlayer::Bet), ElementsAre(10, 5));
    EXPECT_EQ(headsUp.ToAct()->Seat, 1);
    headsUp.Act({"call"});
    // A call only matches the big blind, so that player must still be offered both a check and a
    // raise.
    EXPECT_TRUE(headsUp.Legal().canCheck && headsUp.Legal().canRaise);
    headsUp.Act({"check"});
    headsUp.NextStreet();
    EXPECT_EQ(headsUp.ToAct()->Seat, 0);
    EXPECT_THAT(headsUp.Board(), ElementsAre("2c", "3d", "7h"));

    const PokerHand four = HandOf({{100, "As Ah"}, {100, "Ks Kh"}, {100, "Qs Qh"}, {100, "Ts Th"}});
    EXPECT_THAT(Each(four, &HandPlayer::Bet), ElementsAre(5, 10, 0, 0));
    EXPECT_EQ(four.ToAct()->Seat, 2);
}

TEST(PokerHandTest, ARaiseIsAtLeastTheLastOneAndAShortAllInReopensNothing) {
    PokerHand hand = HandOf({{130, "As Ah"}, {1000, "Ks Kh"}, {1000, "Qs Qh"}});
    // The bounds here are 20 and 1000: the big blind doubled, and the whole stack. The extreme
    // integers make sure that the range check itself does not overflow.
    for (const ActionDto& wrong : std::vector<ActionDto>{
             {"check"}, {"raise", 19}, {"raise", 1001}, {"raise", INT_MIN}, {"raise", INT_MAX}, {"dance"}}) {
        EXPECT_THROW(hand.Act(wrong), Refusal) << wrong.type << wrong.amount;
    }
    // A refused move must leave the hand as it was, with just the blinds of 5 and 10 in the pot.
    EXPECT_EQ(hand.Pot(), 15);

    hand.Act({"raise", 100});
    // The raise from 10 to 100 adds 90, so a full raise would go to 190. Seat 0 has only 130, so
    // going all-in is its one way to raise and both ends meet there.
    EXPECT_EQ(RaiseRange(hand), std::pair(130, 130));
    hand.Act({"allin"});
    // The all-in added 30, less than a full raise, so the step stays at 90 and the next minimum is
    // 130 + 90 = 220.
    EXPECT_EQ(RaiseRange(hand), std::pair(220, 1000));
    hand.Act({"call"});
    EXPECT_EQ(hand.Legal().toCall, 30);
    // Seat 2 has already acted on its own raise to 100, and the short all-in does not give it the
    // right to raise again. Its all-in would be such a raise, so that is refused too.
    EXPECT_FALSE(hand.Legal().canRaise);
    EXPECT_THROW(hand.Act({"allin"}), Refusal);
}

TEST(PokerHandTest, PotLimitAllowsTheCallAndThenThePot) {
    PokerHand hand = HandOf({{1000, "As Ah 4c 4d"}, {1000, "Ks Kh 5c 5d"}, {1000, "Qs Qh 6c 6d"}});
    // Calling 10 makes the pot 15 + 10 = 25, and a raise by that much goes to 10 + 25 = 35.
    EXPECT_EQ(RaiseRange(hand), std::pair(20, 35));
    hand.Act({"raise", 35});
    // The pot is now 50. Seat 0 has 5 in and calls 30 more, which makes 80, so the most is 35 + 80
    // = 115. The least repeats the last step of 25, from 35 to 60.
    EXPECT_EQ(RaiseRange(hand), std::pair(60, 115));
    hand.Act({"call"});
    hand.Act({"call"});
    hand.NextStreet();
    // On a new street the least bet is the big blind again, and the most is the pot of 3 × 35 =
    // 105.
    EXPECT_EQ(RaiseRange(hand), std::pair(10, 105));
}

TEST(PokerHandTest, PaysEachPotToTheBestHandThatReachedIt) {
    const ActionDto allIn{"allin"}, call{"call"}, fold{"fold"};
    const struct {
        const char* what;
        PokerHand hand;
        std::vector<ActionDto> moves;
        // What a player is paid from the pots, which is kept apart from the final stack so that
        // returned chips cannot pass for winnings. In the first case the pots are 4 × 50, 3 × 150
        // and 2 × 300, and the last 400 go back to seat 3 with no win.
        std::vector<int> won;
        std::vector<int> stacks;
    } cases[] = {
        {"two side pots, and the uncalled rest is no win",
         HandOf({{50, "As Ah"}, {200, "Ks Kh"}, {500, "Qs Qh"}, {900, "Ts Th"}}),
         {{"raise", 100}, allIn, allIn, allIn, call},
         {200, 450, 600, 0},
         {200, 450, 600, 400}},
        {"a folded stake feeds both pots",
         HandOf({{50, "As Ah"}, {500, "Ks Kh"}, {500, "Qs Qh"}}),
         {{"raise", 100}, allIn, call, {"raise", 200}, fold},
         {150, 100, 0},
         {150, 500, 400}},
        {"the odd chip goes left of the button",
         HandOf({{100, "Ks Kh"}, {100, "As Ah"}, {100, "Ac Ad"}}),
         {call, fold},
         {0, 13, 12},
         {95, 103, 102}},
        {"everyone folds",
         HandOf({{100, "4c 5d"}, {100, "As Ah"}, {100, "Ks Kh"}}),
         {fold, {"raise", 40}, fold},
         {50, 0, 0},
         {110, 90, 100}},
        {"a big blind short of the small one", HandOf({{3, "As Ah"}, {100, "Ks Kh"}}), {}, {6, 0}, {6, 97}},
        {"one heart in the hand makes no flush in Omaha",
         HandOf({{100, "Ah As Qd 4c"}, {100, "5h 4h 9s Td"}}, "2h 9h 7h Jd Kh"),
         {call},
         {0, 20},
         {90, 110}},
    };
    // Each case is copied, because the table is const and playing changes the hand.
    for (auto [what, hand, moves, won, stacks] : cases) {
        PlayOut(hand, moves);
        EXPECT_EQ(Each(hand, &HandPlayer::Won), won) << what;
        EXPECT_EQ(Each(hand, &HandPlayer::Stack), stacks) << what;
    }
}

// Board and hole cards come from one deck, so they cannot clash. The braces evaluate from left to
// right, which keeps the order of the rolls, and so the whole run, the same for a given seed.
HandSetup RandomSetup(SeededRandom& dice) {
    Deck deck(dice);
    HandSetup setup{.Blinds = {5, 10}, .PotLimit = dice.Chance(0.2), .Board = deck.FillUp({}, kBoardCards)};
    for (int seat = 0, seats = dice.Int(2, 10); seat < seats; ++seat) {
        // Three stacks in ten are at most a few big blinds, so that blinds and calls often put
        // players all-in for uneven amounts and side pots form.
        const int stack = dice.Int(1, dice.Chance(0.3) ? 25 : 1500);
        setup.Players.push_back({seat, stack, deck.FillUp({}, setup.PotLimit ? 4 : 2)});
    }
    return setup;
}

ActionDto RandomMove(const PokerHand& hand, SeededRandom& dice) {
    const LegalDto legal = hand.Legal();
    // The upper bound of Int is exclusive, hence the + 1 that lets the largest legal raise come
    // up. These raises reach sizes that the bots might not pick.
    if (legal.canRaise && dice.Chance(0.15)) return {"raise", dice.Int(legal.minRaiseTo, legal.maxRaiseTo + 1)};
    return BotMove(static_cast<BotStyle>(dice.Int(0, static_cast<int>(BotStyle::AlwaysShoves) + 1)), hand, dice);
}

void ExpectSoundEnd(const PokerHand& hand) {
    int gained = 0;
    for (const HandPlayer& player : hand.Players()) {
        int logged = 0;
        for (const LoggedActionDto& action : hand.Log()) {
            EXPECT_GE(action.a, 0);
            if (action.s == player.Seat) logged += action.a;
        }
        // The most this player could win: from each stake, their own included, no more than they
        // staked themselves. With stakes of 50, 200, 500 and 500, the player with 200 can reach 50
        // + 3 × 200 = 650.
        int reach = 0;
        for (const HandPlayer& other : hand.Players()) reach += std::min(other.Staked, player.Staked);

        EXPECT_LE(logged, player.StackStart);
        EXPECT_EQ(player.Stack, player.StackStart - logged + player.Won);
        EXPECT_LE(player.Won, player.Folded ? 0 : reach);
        gained += player.Stack - player.StackStart;
    }
    EXPECT_EQ(gained, 0);
}

TEST(PokerHandTest, ThousandsOfRandomHandsConserveTheChips) {
    SeededRandom dice(7);
    int withSeveralWinners = 0;
    for (int round = 0; round < 10'000; ++round) {
        PokerHand hand(RandomSetup(dice));
        while (!hand.IsComplete()) hand.ToAct() ? hand.Act(RandomMove(hand, dice)) : hand.NextStreet();
        ExpectSoundEnd(hand);
        // Stops at the first bad hand and prints its log. The seed is fixed, so the same hand
        // comes up again on the next run.
        ASSERT_FALSE(HasFailure()) << "hand " << round << ": " << Json::Write(hand.Log());
        withSeveralWinners += std::ranges::count_if(hand.Players(), &HandPlayer::Won) > 1;
    }
    // Guards the test itself: if split and side pots were rare, the checks above would prove
    // little about them.
    EXPECT_GT(withSeveralWinners, 1000);
}

}  // namespace
}  // namespace Devaze::DevServer
