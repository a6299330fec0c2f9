/*
 * Tests cash tables from the client's side: joining, betting, rebuying, watching, leaving and the
 * bots that fill the seats. A test sets the rig, seats a guest with Sit or Enter, moves through
 * Play or a habit, and compares the wallet with the cards and bets that it fixed. Buying in takes
 * chips from the wallet and leaving returns the stack, so wallet sums show whether chips were lost
 * or paid twice.
 */
#include <map>
#include <set>

#include "devserver/player/Profiles.h"
#include "tests/devserver/poker/PokerFixture.h"

namespace Devaze::DevServer {
namespace {

class CashTableTest : public PokerFixture {
protected:
    void Sit(Guest& guest) { Enter(guest, guest.Client->JoinTableAsync("iniciante")); }

    /// The bots that each of that many hands dealt in, by id, with the avatars that they chose.
    std::vector<std::map<std::string, int>> BotsOfHands(Guest& guest, int hands) {
        // Assigning the whole rig puts the fields not named here back to their defaults, so
        // settings made on it earlier are lost.
        rig = {.Bots = 3, .Style = BotStyle::AlwaysCalls};
        guest.Habit = "call";
        Sit(guest);
        std::vector<std::map<std::string, int>> bots(hands);
        for (auto& hand : bots) {
            // Waits for a new hand to start before it waits for an end, so each round of the loop
            // reads a different hand.
            UntilHandEnds(guest);
            for (const PlayerViewDto& player : guest.View.players) {
                if (player.isBot) hand[player.userId] = player.avatar;
            }
        }
        return bots;
    }

    Guest& ana = NewGuest();
};

TEST_F(CashTableTest, ANewGuestPlaysTheFirstPresetAndTakesTheWinningsHome) {
    std::vector<HandRecordDto> records;
    // Must be added before the hand is played, since the records are gathered as they are raised.
    server.Get<Poker>().HandRecorded.Add([&](Account&, const HandRecordDto& hand) { records.push_back(hand); });
    rig.Style = BotStyle::AlwaysCalls;
    rig.Deals = {FirstSeatWins()};
    Enter(ana, ana.Client->JoinCampoAsync("mesa_iniciante"));
    EXPECT_EQ(ana.Own->chips, kWallet - 1000);
    // Four seats are taken, but the lobby counts only people.
    EXPECT_EQ(Await(ana.Client->ListLobbyAsync()).tiers.at(0).players, 1);

    UntilTurnOf(ana);
    ASSERT_THAT(ana.View.players, SizeIs(4));
    // Seat 3 has called before seat 0 acts: blinds of 5 and 10 and a call of 10 make 25.
    EXPECT_EQ(ana.View.pot, 25);
    EXPECT_THAT(ana.Seat().hole, ElementsAre("As", "Ah"));
    EXPECT_THAT(ana.View.players[1].hole, IsEmpty());
    Play(ana, {"raise", 50});
    EXPECT_EQ(ana.Seat().stack, 950);
    EXPECT_FALSE(ana.View.legal);
    Until([&] { return ana.View.phase == "flop"; });
    // A new street clears what each seat did on the last one.
    EXPECT_EQ(ana.Seat().lastAction, "");

    // The habit acts when a state with legal moves arrives. It is set on the flop before Ana's
    // turn comes round; set during her turn, it would wait for another state.
    ana.Habit = "call";
    UntilHandEnds(ana);
    // All four seats put in 50, so the pot is 200 and Ana's stack becomes 950 + 200 = 1150.
    EXPECT_EQ(Json::Write(ana.View.payouts), Json::Write(std::vector<PayoutDto>{{ana.Id(), 200}}));
    EXPECT_EQ(ana.Seat().stack, 1150);
    EXPECT_EQ(ana.Seat().handName, "Par");
    EXPECT_THAT(ana.View.players[1].hole, ElementsAre("Ks", "Kh"));
    // The table still rests between hands after three seconds, so Ana leaves with no new blind at
    // stake and only one hand is recorded.
    Pass(3);
    EXPECT_EQ(ana.View.phase, "complete");
    Leave(ana);
    EXPECT_EQ(ana.Own->chips, kWallet + 150);
    EXPECT_EQ(server.Get<Profiles>().Stats(*ana.Own).handsWon, 1);

    ASSERT_THAT(records, SizeIs(1));
    EXPECT_EQ(records[0].net, 150);
    EXPECT_EQ(records[0].result, "won");
    EXPECT_TRUE(records[0].players.at(0).isHero && records[0].players[0].dealer && records[0].showdown);
    // Two blinds, then five moves before the flop (a call, the raise and three calls), then four
    // checks on each of three streets. The raise is therefore at index 3.
    EXPECT_THAT(records[0].actions, SizeIs(2 + 5 + 3 * 4));
    EXPECT_EQ(Json::Write(records[0].actions.at(3)), R"({"s":0,"t":"raise","a":50,"st":"preflop"})");
}

TEST_F(CashTableTest, ABustedPlayerRebuysFromTheWallet) {
    rig = {.Bots = 1, .Style = BotStyle::AlwaysCalls, .Deals = {FirstSeatLoses()}};
    Sit(ana);
    Play(ana, {"allin"});
    // Being all in isn't being broke: the chips are still in the pot, so the rebuy is refused
    // until the hand is lost.
    Send(ana.Client->SendRebuyAsync());
    EXPECT_THAT(ana.Errors, ElementsAre("Só recompra quem ficou sem fichas."));
    UntilHandEnds(ana);
    EXPECT_TRUE(ana.View.bigPot);
    // With Ana out of chips the single bot has nobody to play, so the table waits for her.
    Until([&] { return ana.View.status == "waiting"; });
    EXPECT_EQ(ana.Seat().stack, 0);

    ana.Own->chips = 999;
    Send(ana.Client->SendRebuyAsync());
    EXPECT_EQ(ana.Errors.back(), "fichas insuficientes");
    ana.Own->chips = 1200;
    Send(ana.Client->SendRebuyAsync());
    UntilTurnOf(ana);
    EXPECT_EQ(ana.Own->chips, 200);
    // A blind may already be posted when the turn comes, so stack and bet are added up.
    EXPECT_EQ(ana.Seat().stack + ana.Seat().bet, 1000);
}

TEST_F(CashTableTest, LeavingInAHandForfeitsTheBetButNotAnAllIn) {
    rig = {.Bots = 1, .Style = BotStyle::AlwaysCalls, .EveryDeal = FirstSeatWins()};
    Sit(ana);
    Play(ana, {"raise", 100});
    Leave(ana);
    // She bought in for 1000 and takes 900 back; the 100 already bet stays in the pot.
    EXPECT_EQ(ana.Own->chips, kWallet - 100);

    Sit(ana);
    Play(ana, {"allin"});
    Leave(ana);
    // All in, she has no move left to make, so the hand counts for her. With only a bot against
    // her, the win is in the wallet as soon as she has left.
    EXPECT_EQ(ana.Own->chips, kWallet - 100 + 1000);
}

TEST_F(CashTableTest, AmongPeopleALeaverIsPaidOnceWhenTheHandEnds) {
    rig = {.Bots = 0, .EveryDeal = FirstSeatWins()};
    Guest& bia = NewGuest();
    Sit(ana);
    Pass(5);
    EXPECT_EQ(ana.View.status, "waiting");
    Sit(bia);
    UntilTurnOf(ana);
    Send(bia.Client->SendActionAsync({"fold"}));
    EXPECT_THAT(bia.Errors, ElementsAre("Não é a sua vez."));
    EXPECT_FALSE(bia.View.legal);

    Play(ana, {"allin"});
    // Against a person the pay must wait for the call. Sitting down and leaving again meanwhile
    // must neither cost a second buy-in nor bring the pay forward.
    Leave(ana);
    Sit(ana);
    Leave(ana);
    EXPECT_EQ(ana.Own->chips, kWallet - 1000);
    Play(bia, {"call"});
    UntilHandEnds(bia);
    // Leaves time for a wrong second payment to show. The one due is 2000: 10,000 - 1000 + 2000 is
    // the wallet plus 1000.
    Pass(10);
    EXPECT_EQ(ana.Own->chips, kWallet + 1000);
    EXPECT_THAT(bia.View.players, SizeIs(1));
}

TEST_F(CashTableTest, ATimeOutFoldsOrChecksAndADroppedSocketKeepsTheHand) {
    rig = {.Bots = 1, .Style = BotStyle::AlwaysCalls};
    Sit(ana);
    UntilTurnOf(ana);
    Pass(PokerTable::kTurnSeconds - 2);
    EXPECT_NEAR(ana.View.turnSecondsLeft, 2, 1);
    Pass(2.5);
    // There was a bet to call, so running out of time folds. At the next turn there is none, and
    // the same time-out checks.
    EXPECT_TRUE(ana.Seat().folded);

    UntilTurnOf(ana);
    Pass(PokerTable::kTurnSeconds + 0.3);
    EXPECT_EQ(ana.Seat().lastAction, "check");

    UntilTurnOf(ana);
    const Cards hole = ana.Seat().hole;
    server.Controls.DropSocket(ana.Id());
    // Clears the old state, so that the wait below can only end with one received after the drop.
    ana.View = {};
    UntilTurnOf(ana);
    EXPECT_EQ(ana.Seat().hole, hole);
    EXPECT_EQ(ana.Own->chips, kWallet - 1000);
}

TEST_F(CashTableTest, AWatcherSeesNoCardsAndSitsInPlaceOfABot) {
    rig = {.Seats = 2, .Style = BotStyle::AlwaysCalls};
    Guest& bia = NewGuest();
    Guest& caio = NewGuest();
    Sit(ana);
    UntilTurnOf(ana);
    Enter(bia, bia.Client->WatchMatchAsync(ana.View.tableId));
    EXPECT_TRUE(bia.View.spectating);
    EXPECT_FALSE(bia.View.legal);
    for (const PlayerViewDto& player : bia.View.players) EXPECT_THAT(player.hole, IsEmpty());

    bia.Own->chips = 999;
    EXPECT_THAT(EndOf(bia.Client->SitFromSpectatorAsync()), HasSubstr("fichas insuficientes"));
    bia.Own->chips = 1000;
    Send(bia.Client->SitFromSpectatorAsync());
    // Bia has her seat at once but no cards until the next hand. Her claim already counts, so Caio
    // finds the table full and pays nothing.
    EXPECT_FALSE(bia.View.spectating || bia.Seat().inHand);
    EXPECT_THAT(EndOf(caio.Client->JoinMatchByIdAsync(ana.View.tableId)), HasSubstr("cheio"));
    EXPECT_EQ(caio.Own->chips, kWallet);

    Play(ana, {"fold"});
    Until([&] { return bia.Seat().inHand; });
    EXPECT_THAT(bia.View.players, SizeIs(2));
    Sit(caio);
    EXPECT_NE(caio.View.tableId, ana.View.tableId);
}

TEST_F(CashTableTest, APrivateTableIsNotListedAndHandsBackTheBetsWhenItCloses) {
    const std::string table = server.Matches.Open<CashTable>(PokerCatalog::Tier("iniciante"), "K7").Id;
    Enter(ana, ana.Client->JoinMatchByIdAsync(table, "K7"));
    Guest& bia = NewGuest();
    // Ana sits at the private table, yet the lobby shows nobody, and Bia's ordinary join opens
    // another table.
    EXPECT_EQ(Await(bia.Client->ListLobbyAsync()).tiers.at(0).players, 0);
    Sit(bia);
    EXPECT_NE(bia.View.tableId, table);

    rig.Style = BotStyle::AlwaysCalls;
    Play(ana, {"raise", 400});
    server.Controls.EndMatch(table);
    Pass(1);
    // Closing the table returns the stack of 600 and also the 400 bet in the unfinished hand.
    EXPECT_EQ(ana.Own->chips, kWallet);
}

TEST_F(CashTableTest, OmahaDealsFourCardsAndLimitsBetsToThePot) {
    rig = {.Bots = 1, .Style = BotStyle::AlwaysCalls, .Deals = {DealOf({"As Ah 4c 4d", "Ks Kh 5c 5d"})}};
    Enter(ana, ana.Client->JoinOmahaAsync(Await(ana.Client->ListOmahaAsync()).tiers.at(0).id));
    Play(ana, {"allin"});
    // The limit fits blinds of 5 and 10: calling makes the pot 20, and a raise by that much goes
    // to 10 + 20 = 30. A refused move leaves the turn with Ana, who can then raise to 30.
    EXPECT_THAT(ana.Errors, ElementsAre("O aumento máximo é para 30."));
    EXPECT_EQ(ana.View.variant, "plo");
    EXPECT_THAT(ana.Seat().hole, SizeIs(4));

    Play(ana, {"raise", 30});
    ana.Habit = "call";
    UntilHandEnds(ana);
    Leave(ana);
    EXPECT_EQ(ana.Own->chips, kWallet + 30);
}

TEST_F(CashTableTest, RefusesWhatIsUnknownLockedOrTooDear) {
    EXPECT_THAT(EndOf(ana.Client->JoinTableAsync("nenhum")), HasSubstr("nível desconhecido"));
    EXPECT_THAT(EndOf(ana.Client->JoinTableAsync("pro")), HasSubstr("fichas insuficientes"));
    EXPECT_THAT(EndOf(ana.Client->JoinCampoAsync("cassino_classico")), HasSubstr("Vença 10 mãos"));
    EXPECT_EQ(ana.Own->chips, kWallet);

    server.Get<Profiles>().Stats(*ana.Own).handsWon = 100;
    const auto presets = Await(ana.Client->ListLobbyAsync()).campos;
    ASSERT_THAT(presets, SizeIs(5));
    // The list was made while the wallet held 10,000. Below, only the wallet changes, and the
    // preset that was locked here lets her in too.
    for (const CampoDto& preset : presets) EXPECT_EQ(preset.unlocked, preset.id != "high_roller") << preset.id;

    ana.Own->chips = 300'000;
    for (const CampoDto& preset : presets) {
        Enter(ana, ana.Client->JoinCampoAsync(preset.id));
        // Comparing with the full 300,000 each time also shows that the last visit gave its buy-in
        // back.
        EXPECT_EQ(ana.Own->chips, 300'000 - preset.buyIn) << preset.id;
        Leave(ana);
    }
}

TEST_F(CashTableTest, BotsKeepTheirSeatsFromHandToHand) {
    const auto hands = BotsOfHands(ana, 3);
    EXPECT_THAT(hands[0], SizeIs(3));
    EXPECT_EQ(hands[1], hands[0]);
    EXPECT_EQ(hands[2], hands[0]);
    // Bots that stay aren't counted as met; only fresh ones are.
    EXPECT_EQ(server.Bots.Met(), 0);
}

TEST_F(CashTableTest, FreshBotsTakeEverySeatButOneAndAPlayerWhoLeavesSitsAmongNewPeople) {
    rig.Style = BotStyle::AlwaysCalls;
    ana.Habit = "call";
    const struct {
        bool fresh;
        int seated;
        bool sameTableAgain;
    } cases[] = {{false, 6, true}, {true, PokerTable::kMaxSeats - 1, false}};
    for (const auto& [fresh, seated, sameTableAgain] : cases) {
        SCOPED_TRACE(fresh);
        server.Bots.Fresh = fresh;
        Sit(ana);
        for (int hand = 0; hand < 2; ++hand) {
            // Whoever sits, the chips in front of the seats and in the pot stay what the hand was dealt with.
            Until([&] { return ana.View.phase == "preflop"; }, kLongSeconds);
            EXPECT_THAT(ana.View.players, SizeIs(seated));
            // The pot holds the blinds and bets already made, so pot and stacks together are all
            // the chips in play. By the end the pot has been paid out and the stacks alone must
            // give the same sum.
            int dealt = ana.View.pot;
            for (const PlayerViewDto& player : ana.View.players) dealt += player.stack;
            UntilHandEnds(ana);
            int kept = 0;
            for (const PlayerViewDto& player : ana.View.players) kept += player.stack;
            EXPECT_EQ(kept, dealt);
        }
        const std::string table = ana.View.tableId;
        Leave(ana);
        Sit(ana);
        EXPECT_EQ(ana.View.tableId == table, sameTableAgain);
        // Leaves the table so that the next case starts with a new join.
        Leave(ana);
    }
}

TEST_F(CashTableTest, FreshBotsAreNewPeopleAtEveryHandWithFacesOfTheirOwn) {
    // This switch is on the server's bots and not on the rig, so it survives the new rig that
    // BotsOfHands assigns.
    server.Bots.Fresh = true;
    const auto hands = BotsOfHands(ana, 3);
    std::set<std::string> met;
    for (const auto& hand : hands) {
        EXPECT_THAT(hand, SizeIs(3));
        for (const auto& [id, avatar] : hand) {
            EXPECT_TRUE(met.insert(id).second) << id;
            EXPECT_EQ(avatar, 0) << id;
        }
    }
    // Three bots in each of three hands make nine; more may have been met by the time the last
    // hand is read.
    EXPECT_GE(server.Bots.Met(), 9);
}

}  // namespace
}  // namespace Devaze::DevServer
