/*
 * Plays blackjack on the server through bare sockets, without the app, and checks results,
 * refusals, refunds, tournaments and bots. A player first calls a join procedure, which names a
 * match, then enters that match and from there on reads the states the server sends. Cards are
 * fixed through the rig before the betting ends. Money is checked on the account itself, so a bet
 * counts as gone from the moment it is placed.
 */
#include <set>

#include <gmock/gmock.h>

#include "devserver/blackjack/BlackjackRoom.h"
#include "devserver/blackjack/BlackjackTable.h"
#include "net/Payload.h"
#include "net/records/BlackjackRecords.h"
#include "net/records/MessageRecords.h"
#include "net/records/Op.h"
#include "support/ServerRig.h"

namespace Devaze::DevServer {
namespace {

using Testing::BarePlayer;

class BlackjackTest : public testing::Test, public Testing::ServerRig {
protected:
    Account& AccountOf(const BarePlayer& player) { return Host.Accounts.Get(player.Id()); }
    // Reads the newest state the player received, so at least one must have come in; Join waits
    // for that.
    static BjTableDto View(const BarePlayer& player) { return Json::Read<BjTableDto>(player.Got(Op::BjState).back()); }

    void Join(BarePlayer& player, const char* procedure, const std::string& request) {
        matchId = Json::Read<QuickJoinDto>(Host.Call(AccountOf(player), procedure, request)).matchId;
        // States of an earlier match are dropped, or View could read the old table before the new
        // one has reported.
        player.Received.clear();
        Await(player.Socket->JoinMatchAsync(matchId, {}));
        Until([&] { return !player.Received.empty(); });
    }
    void Sit(BarePlayer& player) { Join(player, "bj_join", Payload("tier", "bj_iniciante")); }
    void Register(BarePlayer& player) { Join(player, "bjt_join", Payload("tournament", "bjt_bronze")); }
    void Leave(BarePlayer& player) { Await(player.Socket->LeaveMatchAsync(matchId)); }

    void Send(BarePlayer& player, int64_t op, const std::string& json) {
        // Uses the match of the latest Join, whichever player made it.
        Await(player.Socket->SendMatchMessageAsync(matchId, op, json));
        Pass(0.2);
    }
    // Follows the table through Ana's view, so she has to be seated, even when another player is
    // the subject.
    void UntilPhase(const char* phase) {
        Until([&] { return View(ana).phase == phase; });
    }
    // Fixes the next round, bets for Ana and returns once betting is over. Her cards go to seat 2;
    // cards beyond the first two are the ones she draws later.
    void Deal(const char* own, const char* dealer, int bet = 100) {
        rig.Rounds = {{{{2, own}}, dealer}};
        UntilPhase("betting");
        Send(ana, Op::BjBet, Payload("amount", bet));
        Until([&] { return View(ana).phase != "betting"; });
    }

    BlackjackRig& rig = Host.Get<BlackjackRoom>().Rig;
    BarePlayer& ana = Connect("ana");
    // A reference to the live balance, whereas wallet below keeps a copy of its starting value.
    // The order of these members matters, since each of the last ones is built from the one
    // before.
    int& chips = AccountOf(ana).chips;
    const int wallet = chips;
    std::string matchId;
};

TEST_F(BlackjackTest, PaysEachKindOfHand) {
    // Two of these traced: "As 5h Td 3c" goes from a soft 16 to a hard 16 and then to 19, which
    // ties with the dealer's 19. The split aces become two hands of 21 that win 100 each, so 200,
    // and not the 150 a blackjack pays on a bet of 100.
    const struct {
        const char* own;
        const char* dealer;
        std::vector<const char*> plays;
        const char* result;
        // Net change of the wallet over the round, with the bet of 100 included.
        int gain;
    } rounds[] = {
        {"As Kh", "Tc 9d", {}, "blackjack", 150},
        {"As Kh", "Tc Ad", {}, "push", 0},
        {"5s 6h", "Tc Ad", {}, "lose", -100},
        {"Ts 8h", "6c Ad 4s", {"stand"}, "win", 100},  // the dealer stands on a soft 17
        {"Ts 3h", "6c Td Ks", {"stand"}, "win", 100},
        {"As 5h Td 3c", "Tc 9d", {"hit", "hit", "stand"}, "push", 0},
        {"Ts 6h Kd", "6c Td Ks", {"hit"}, "bust", -100},
        {"5s 6h 2d", "Tc 9d", {"double"}, "lose", -200},
        {"Ts 6h", "Tc 9d", {"surrender"}, "surrender", -50},
        {"As Ah Kd Qc", "Tc 9d", {"split"}, "win", 200},  // 21 after a split is no blackjack
        {"Ts 9h", "Tc Qd", {}, "lose", -100},             // time runs out
    };
    // Without bots Ana's seat is the sole one in the list, which is why she is found at index 0.
    rig.Bots = 0;
    Sit(ana);
    for (const auto& round : rounds) {
        // Taken before Deal, because placing the bet already lowers the balance.
        const int before = chips;
        Deal(round.own, round.dealer);
        // The dealer's second card stays hidden from the player once the cards are out.
        EXPECT_EQ(View(ana).dealer.at(1), "??");
        for (const char* play : round.plays) Send(ana, Op::BjAction, Payload("type", play));
        UntilPhase("done");
        EXPECT_EQ(View(ana).seats.at(0).hands.at(0).result, round.result) << round.own << " against " << round.dealer;
        EXPECT_EQ(chips - before, round.gain) << round.own << " against " << round.dealer;
    }
    EXPECT_THAT(ana.Got(Op::Error), testing::IsEmpty());
}

TEST_F(BlackjackTest, RefusesWhatTheRulesOrTheWalletDoNotAllow) {
    // Enough for the bet of 100 but not for a second one, so doubling and splitting the eights
    // fail for lack of chips.
    chips = 150;
    Sit(ana);
    for (const int amount : {-10, 5, 151, 1001}) Send(ana, Op::BjBet, Payload("amount", amount));
    Send(ana, Op::BjAction, Payload("type", "hit"));
    Deal("8s 8h", "Tc 9d");
    Send(ana, Op::BjBet, Payload("amount", 0));
    Send(ana, Op::BjInsurance, Payload("take", true));
    for (const char* play : {"double", "split", "fly"}) Send(ana, Op::BjAction, Payload("type", play));
    // Four bets, the early hit, the late bet, the insurance against a ten, and the three plays
    // make ten refusals.
    EXPECT_THAT(ana.Got(Op::Error), testing::SizeIs(10));
    EXPECT_EQ(chips, 50);
    EXPECT_EQ(View(ana).seats.at(1).hands.at(0).cards, (std::vector<std::string>{"8s", "8h"}));
}

TEST_F(BlackjackTest, NoChipsAreLostByLeavingOrByTheTableClosing) {
    Sit(ana);
    Send(ana, Op::BjBet, Payload("amount", 100));
    Leave(ana);
    // During betting the stake is still the player's, so leaving returns it.
    EXPECT_EQ(chips, wallet);

    Sit(ana);
    Deal("Ks Qh", "Tc 9d");
    Leave(ana);
    // Gives the abandoned round time to finish: 20 against 19 wins 100 without the player.
    Pass(15);
    EXPECT_EQ(chips, wallet + 100) << "the hand stands and is paid";

    Sit(ana);
    Deal("5s 6h", "Tc 9d");
    Host.Controls.EndMatch(matchId);
    Pass(1);
    // The closing table returned the open bet, so the balance is the same as after the win before
    // it.
    EXPECT_EQ(chips, wallet + 100);
}

TEST_F(BlackjackTest, TwoPeopleShareATableAndOneWhoDoesNotBetWatches) {
    BarePlayer& bia = Connect("bia");
    Sit(ana);
    Sit(bia);
    EXPECT_EQ(Json::Read<TierListDto>(Host.Call(AccountOf(ana), "list_tables")).blackjackTiers.at(0).players, 2);
    Deal("Ks Qh", "Tc 9d");
    const BjTableDto view = View(bia);
    // The list holds occupied seats, so a player is looked up by seat number and not by position.
    EXPECT_EQ(FindBy(view.seats, &BjSeatDto::seat, view.mySeat)->state, "waiting");
    EXPECT_FALSE(view.legal.stand);
    EXPECT_EQ(view.chips, wallet);
}

TEST_F(BlackjackTest, ATournamentRanksByChipsAndOnlyItsWaitingRoomRefunds) {
    BarePlayer& bia = Connect("bia");
    // Ana gets a blackjack in each round against the dealer's 20, while seats 0, 3 and 4 lose with
    // 17 or 18.
    rig.EveryRound = {{{0, "Th 8c"}, {1, "As Ks"}, {2, "As Kh"}, {3, "Qc 7d"}, {4, "Js 8h"}}, "Kd Qs"};
    Register(ana);
    Register(bia);
    Leave(bia);
    // The tournament has not begun, so the entry fee comes back in full.
    EXPECT_EQ(AccountOf(bia).chips, wallet);
    Register(bia);
    UntilPhase("betting");
    // From the first round on the fee of 200 is gone, and whoever leaves is ranked last.
    Leave(bia);

    Until([&] { return View(ana).tournament.phase == "finished"; }, 400);
    const BjTourDto tour = View(ana).tournament;
    EXPECT_EQ(tour.round, 8);
    EXPECT_EQ(tour.myPlace, 1);
    EXPECT_EQ(tour.ranking.back().userId, bia.Id());
    Leave(ana);
    Pass(40);
    // The fee of 200 and the first prize of 600 leave Ana 400 ahead; leaving and waiting must not
    // change that.
    EXPECT_EQ(chips, wallet - 200 + 600);
    EXPECT_EQ(AccountOf(bia).chips, wallet - 200);
}

TEST_F(BlackjackTest, FreshBotsTakeEverySeatAnewAtEachRound) {
    const struct {
        bool fresh;
        // Bots expected at the table in each round, beside Ana.
        int bots;
        int met;  ///< distinct bots in three rounds
    } cases[] = {{false, 2, 2}, {true, BlackjackTable::kSeats - 1, 3 * (BlackjackTable::kSeats - 1)}};
    for (const auto& [fresh, bots, met] : cases) {
        SCOPED_TRACE(fresh);
        Host.Bots.Fresh = fresh;
        Sit(ana);
        std::set<std::string> ids;
        for (int round = 0; round < 3; ++round) {
            UntilPhase("betting");
            const auto seats = View(ana).seats;
            EXPECT_EQ(std::ranges::count_if(seats, &BjSeatDto::isBot), bots);
            for (const BjSeatDto& seat : seats) {
                if (seat.isBot) ids.insert(seat.userId);
                if (seat.isBot && fresh) EXPECT_EQ(seat.avatar, 0);
            }
            // The bet moves the table on, so the next pass of the loop looks at a new round.
            Send(ana, Op::BjBet, Payload("amount", 100));
            Until([&] { return View(ana).phase != "betting"; });
        }
        // Lasting bots are counted once over three rounds, fresh ones anew each time: if kSeats
        // were 5, that would be 3 x 4 = 12 ids.
        EXPECT_EQ(Count(ids), met);
        // Leaves during betting with no chips at stake, so the next case starts from an empty
        // seat.
        UntilPhase("betting");
        Leave(ana);
    }
}

}  // namespace
}  // namespace Devaze::DevServer
