/*
 * Tests the rules of truco on a bare game, then whole matches through the server. The rule tests
 * set up a hand with Dealt, make moves seat by seat and read the game's state. The match tests use
 * the fixture: Join asks the server for a table and enters it over the socket, Pass or Until moves
 * the match on, and View reads the newest state sent to a player. The rig belongs to the server's
 * room, so a test changes it before the join that should feel it.
 */
#include <set>

#include <gmock/gmock.h>

#include "devserver/cardgames/truco/TrucoBot.h"
#include "devserver/cardgames/truco/TrucoRoom.h"
#include "net/records/Op.h"
#include "support/ServerRig.h"

namespace Devaze::DevServer {
namespace {

using Testing::BarePlayer;

// The number of fixed hands sets the number of players, so the game and the deck get the same
// count. The seed is constant, so whatever the deal takes from the dice is the same in each run.
TrucoGame Dealt(const std::string& variant, const FixedTrucoDeal& fixed, std::array<int, 2> scores = {}) {
    SeededRandom dice(1);
    TrucoGame game(variant, Count(fixed.Hands), scores);
    game.StartHand(TrucoDeck::Deal(variant, Count(fixed.Hands), fixed, dice));
    return game;
}

TEST(TrucoTestRules, TricksTiesAndManilhasDecideTheHand) {
    struct Case {
        const char* variant;
        FixedTrucoDeal deal;
        int winner;
        int tricks;
    };
    // Hands are listed by seat, then the turned card where there is one, the winning team (-1 for
    // nobody) and the tricks needed. In the fifth case team 0 wins A over K, loses Q to J and ties
    // the threes, so the first trick decides after three.
    const Case cases[] = {
        {"paulista", {{"4d 4h Kd", "3s 4s Kh"}, "3d"}, 0, 2},  // after a three the fours lead, hearts over spades
        {"paulista", {{"Jd Qd 3d", "Qh Jh 2h"}, "4d"}, 0, 3},
        {"paulista", {{"Kd Qd 3d", "Kh Jh 2h"}, "4d"}, 1, 2},  // a tie first: the second decides
        {"paulista", {{"Qd Kd 3d", "Jh Kh 2h"}, "4d"}, 1, 2},  // a tie later: the first decides
        {"paulista", {{"Ad Qd 3d", "Kh Jh 3h"}, "4d"}, 0, 3},
        {"paulista", {{"Kd Qd 3d", "Kh Qh 3h"}, "4d"}, -1, 3},
        {"mineiro", {{"7h 7d 3d", "4c As 4h"}}, 1, 2},
        {"mineiro", {{"3d 7d 4d", "2d 3c 4h", "3h Qd 5d", "Kd 2h 5h"}}, 0, 2},  // level partners are no tie
    };
    for (const Case& hand : cases) {
        SCOPED_TRACE(hand.deal.Hands[0]);
        // Seat 0 leads and each turn plays index 0, so the cards fall in the order in which the
        // case writes them.
        TrucoGame game = Dealt(hand.variant, hand.deal);
        while (game.State().phase == "play") game.Make(game.State().turn, {"play", 0});
        EXPECT_EQ(game.State().lastResult.winnerTeam, hand.winner);
        EXPECT_EQ(Count(game.State().tricks), hand.tricks);
    }
}

TEST(TrucoTestRules, RaisesAlternateUpTheLadderAndRunningPaysTheValueBefore) {
    TrucoGame game = Dealt("mineiro", {{"", ""}});
    // Seat 1 may not speak before seat 0 has moved, and index 3 is past the end of a hand of three
    // cards.
    EXPECT_THROW(game.Make(1, {"truco"}), Refusal);
    EXPECT_THROW(game.Make(0, {"play", 3}), Refusal);
    EXPECT_EQ(game.Make(0, {"truco"}), "TRUCO!");
    EXPECT_THROW(game.Make(0, {"accept"}), Refusal);
    game.Make(1, {"accept"});
    // The team whose raise was accepted can't raise again; the next step belongs to the other
    // side, which is why seat 1 makes it below.
    EXPECT_FALSE(game.Legal(0).truco);

    game.Make(0, {"play", 0});
    EXPECT_EQ(game.Make(1, {"truco"}), "SEIS!");
    EXPECT_EQ(game.Make(0, {"raise"}), "DEZ!");
    EXPECT_EQ(game.Make(1, {"raise"}), "DOZE!");
    EXPECT_FALSE(game.Legal(0).raise);
    // Running from the call to twelve pays the step before it, ten, to the team that called.
    game.Make(0, {"run"});
    EXPECT_THAT(game.State().scores, testing::ElementsAre(0, 10));
}

TEST(TrucoTestRules, ATeamOneHandShortSeesBothHandsAndChooses) {
    TrucoGame game = Dealt("mineiro", {{"", "", "", ""}}, {4, 10});
    // Team 1, seats 1 and 3, stands at 10, one hand of 2 short of 12. Its members see each other's
    // cards, and nobody else may move until one of them decides.
    EXPECT_EQ(Count(game.SeenBy(1).partnerHand), 3);
    EXPECT_TRUE(game.SeenBy(0).partnerHand.empty());
    EXPECT_FALSE(game.MayMove(0));
    // Declining gives the other team the value of a plain hand: 4 + 2 = 6.
    game.Make(3, {.type = "onze", .play = false});
    EXPECT_THAT(game.State().scores, testing::ElementsAre(6, 10));

    // With both teams one hand short there is nothing to choose: play starts at once and raising
    // is closed.
    const TrucoGame iron = Dealt("paulista", {{"", ""}}, {11, 11});
    EXPECT_EQ(iron.Legal(0).play, 3);
    EXPECT_FALSE(iron.Legal(0).truco);
}

TEST(TrucoTestRules, BotsFinishGamesOfEveryKindWithTheRightDeck) {
    SeededRandom dice(7);
    for (const auto& [variant, deckSize] : {std::pair{"paulista", 40}, {"mineiro", 40}, {"mineiro_limpo", 27}}) {
        std::set<int> seen;
        // Seat 0 sees three cards a hand, so it takes many games for the whole deck to pass
        // through it. The exact count at the end also shows that no card from outside the deck was
        // dealt.
        for (int round = 0; round < 40; ++round) {
            const int players = round % 2 == 0 ? 2 : 4;
            TrucoGame game(variant, players);
            while (game.State().winner < 0) {
                // Stops a game that never reaches a winner instead of looping for good.
                ASSERT_LT(game.State().handNo, 40);
                game.StartHand(TrucoDeck::Deal(variant, players, {}, dice));
                for (const TrucoCardDto& card : game.HandOf(0)) seen.insert(card.r * 4 + card.s);
                // Asks the seats in a circle instead of following the turn, because a raise or the
                // choice before a hand can be answered by a seat that isn't next to play.
                for (int seat = 0; !game.State().HasResult(); seat = (seat + 1) % players) {
                    if (game.MayMove(seat)) game.Make(seat, TrucoBot::Move(game, seat, true, dice));
                }
            }
        }
        EXPECT_EQ(Count(seen), deckSize) << variant;
    }
}

// Members are set up in the order declared, so the wallet is read after Ana has connected and
// before she has paid a stake.
class TrucoTest : public testing::Test, public Testing::ServerRig {
protected:
    // Returns a reference into the account, so a test can also set the chips.
    int& Chips(const BarePlayer& player) { return Host.Accounts.Get(player.Id()).chips; }
    // Needs at least one state to have reached the player; Join waits a moment for that.
    static TrucoViewDto View(const BarePlayer& player) {
        return *TrucoViewDto::Parse(player.Got(Op::TrucoState).back());
    }

    std::string Join(BarePlayer& player, const TrucoJoinRequestDto& request = {"paulista", 2, 500}) {
        const std::string reply = Host.Call(Host.Accounts.Get(player.Id()), "truco_join", Json::Write(request));
        const std::string matchId = Json::Read<QuickJoinDto>(reply).matchId;
        Await(player.Socket->JoinMatchAsync(matchId, {}));
        Pass(0.3);
        return matchId;
    }

    TrucoRig& rig = Host.Get<TrucoRoom>().Rig;
    BarePlayer& ana = Connect("ana");
    BarePlayer& bia = Connect("bia");
    const int wallet = Chips(ana);
};

TEST_F(TrucoTest, ABotReplacesALeaverAndTimeOutsPlayTheMatchToItsPrize) {
    // The turned 5d makes the sixes the highest cards, so seat 0 holds two of them each hand.
    // Starting from 9 points, it needs only a few hands to win, although Ana never sends a move.
    rig = {.Times = {.Turn = 1, .Bot = 0.1}, .Scores = {9, 0}, .EveryDeal = {{"6c 6h 3d"}, "5d"}, .LivelyBots = false};
    std::vector<int> paid;
    Host.MatchFinished.Add([&](Account&, const Outcome& outcome) { paid.push_back(outcome.Paid); });
    const std::string matchId = Join(ana);
    EXPECT_EQ(Join(bia), matchId);
    EXPECT_EQ(View(bia).matchPhase, "playing");

    Await(bia.Socket->LeaveMatchAsync(matchId));
    Until([&] { return View(ana).matchPhase == "finished"; });
    EXPECT_TRUE(View(ana).seats[1].isBot);
    EXPECT_EQ(Chips(ana), wallet + 400);
    EXPECT_EQ(Chips(bia), wallet - 500);
    // Bia's outcome comes first and pays nothing. Two stakes of 500 make 1000, of which the winner
    // gets 900, so Ana ends 900 - 500 = 400 up.
    EXPECT_THAT(paid, testing::ElementsAre(0, 900));
}

TEST_F(TrucoTest, FreshBotsAreNewPeopleAtEachMatch) {
    Host.Bots.Fresh = true;
    std::set<std::string> met;
    for (int match = 0; match < 2; ++match) {
        const std::string matchId = Join(ana, {"paulista", 4, 0});
        Until([&] { return View(ana).matchPhase == "playing"; });
        for (const TrucoSeatDto& seat : View(ana).seats) {
            if (!seat.isBot) continue;
            // The set lives across both matches, so a bot that came back would fail the insert.
            EXPECT_TRUE(met.insert(seat.userId).second) << seat.userId;
            EXPECT_EQ(seat.avatar, 0);
        }
        // Ends the match so that the next Join opens another table and doesn't return to this one.
        Host.Controls.EndMatch(matchId);
        Pass(0.3);
    }
    EXPECT_EQ(Count(met), 2 * 3);
    EXPECT_EQ(Host.Bots.Met(), 2 * 3);
}

TEST_F(TrucoTest, FreshBotsFillAWaitingRoomAtOnceAndNoSoonerWithoutThem) {
    for (const bool fresh : {false, true}) {
        SCOPED_TRACE(fresh);
        Host.Bots.Fresh = fresh;
        const std::string matchId = Join(ana, {"paulista", 4, 0});
        Pass(2 * BotCrowd::kBusyRoomSeconds);
        EXPECT_EQ(View(ana).matchPhase, fresh ? "playing" : "lobby");
        Host.Controls.EndMatch(matchId);
        Pass(0.3);
    }
}

TEST_F(TrucoTest, OnlyAMatchThatIsPlayedCostsItsStake) {
    const std::string matchId = Join(ana);
    Await(ana.Socket->LeaveMatchAsync(matchId));
    // Waits past the time a room stays in its lobby, to show that nothing is charged after Ana has
    // gone.
    Pass(rig.Times.Room + 1);
    EXPECT_EQ(Chips(ana), wallet);

    Join(bia);
    // One chip short of the stake when the match starts: Bia isn't charged, and a bot takes seat
    // 0, which she had as the first to come back to the room.
    Chips(bia) = 499;
    Join(ana);
    EXPECT_EQ(Chips(bia), 499);
    EXPECT_TRUE(View(ana).seats[0].isBot);
    EXPECT_EQ(Chips(ana), wallet - 500);

    // A match that is cut short returns the stake already taken.
    Host.Controls.EndMatch(matchId);
    Pass(0.3);
    EXPECT_EQ(Chips(ana), wallet);
}

TEST_F(TrucoTest, RefusesTablesThatDoNotExistAndKeepsDifferentOnesApart) {
    const TrucoJoinRequestDto impossible[] = {{"gaucho", 2}, {"paulista", 3}, {"paulista", 2, -500}};
    for (const TrucoJoinRequestDto& request : impossible) EXPECT_THROW(Join(ana, request), Refusal);
    // The two requests differ only in their last field, and that is enough to keep the players
    // apart.
    EXPECT_NE(Join(ana, {"paulista", 4, 0, 1}), Join(bia, {"paulista", 4, 0, 0}));
}

TEST_F(TrucoTest, RivalsCatchOneSignalInFiveWhenThatIsOn) {
    rig.LivelyBots = false;
    const std::string matchId = Join(ana, {"paulista", 4, 0, 1});
    Join(bia, {"paulista", 4, 0, 1});
    for (int i = 0; i < 300; ++i) ana.Socket->SendMatchMessageAsync(matchId, Op::Reaction, R"({"id":"pisca"})");
    Pass(1);
    // One in five of 300 is 60. The standard deviation is about 7, so a margin of 20 leaves chance
    // failures rare.
    EXPECT_NEAR(Count(bia.Got(Op::ReactionBcast)), 60, 20);
}

}  // namespace
}  // namespace Devaze::DevServer
