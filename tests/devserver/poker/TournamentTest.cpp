/*
 * Plays whole tournaments through the client calls of simulated guests against a server whose
 * clock the test moves. The fixture's rig fixes the cards, the number of seats and the way the
 * bots play, and a guest's Habit answers for that guest at each turn. A usual test sets the rig,
 * registers, waits for a phase, and then compares the guest's view with the chips in the account.
 * Entry fees, prizes, bounties, tickets, rebuys and weekly points are all checked by such exact
 * balances, so the order of the steps matters.
 */
#include <set>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "devserver/poker/tables/TournamentTable.h"
#include "tests/devserver/poker/PokerFixture.h"

namespace Devaze::DevServer {
namespace {

class TournamentTest : public PokerFixture {
protected:
    void Register(Guest& guest, const std::string& id, bool ticket = false) {
        Enter(guest, guest.Client->JoinTournamentAsync(id, ticket));
    }

    /// Everyone is all-in on the first hand.
    void Shove(Guest& guest, const std::string& id, FixedDeal deal) {
        rig.Style = BotStyle::AlwaysCalls;
        rig.EveryDeal = std::move(deal);
        guest.Habit = "allin";
        Register(guest, id);
    }

    Guest& ana = NewGuest();
    Items& items = server.Get<Items>();
};

TEST_F(TournamentTest, EveryListedTournamentCanBeWonAndPaysWhatItsCardSays) {
    constexpr int kRich = 10'000'000;
    rig.SpinMultiplier = 25;
    const auto listed = Await(ana.Client->ListLobbyAsync()).tournaments;
    std::set<std::pair<int, std::string>> shelves;
    for (const TournamentDto& card : listed) {
        SCOPED_TRACE(card.id);
        shelves.emplace(card.stake, card.group);
        // The balance is reset for each tournament, so that no fee is out of reach and earlier
        // prizes do not blur the sums below.
        ana.Own->chips = kRich;
        const TournamentRules& rules = PokerCatalog::Tournament(card.id);
        // Jumps to five seconds before the next start, which leaves time to register while the
        // tournament is still in its lobby. The max keeps the clock from being turned back when
        // the start is nearer than that.
        server.SkipMs(std::max<int64_t>(0, rules.MsToNextStart(server.NowMs()) - 5000));

        Shove(ana, card.id, FirstSeatWins());
        EXPECT_EQ(ana.Tournament().phase, "lobby");
        EXPECT_EQ(ana.Own->chips, kRich - card.entryFee);
        UntilTournamentIs(ana, "finished");
        // A spin pays the multiplier fixed above times the entry fee, while the others pay the
        // first prize on the card.
        const int prize = card.spin ? 25 * card.entryFee : card.prizes.at(0);
        EXPECT_EQ(ana.Tournament().myPrize, prize);
        EXPECT_EQ(ana.Tournament().prizeWinner, card.spin ? prize : 0);
        EXPECT_THAT(ana.Tournament().standings, SizeIs(card.seats));
        Leave(ana);
        // The winner gets a bounty for each seat, their own included, although they knock out one
        // player fewer than that.
        EXPECT_EQ(ana.Own->chips, kRich - card.entryFee + prize + card.seats * card.bounty);
    }
    // A set counts several tournaments with the same stake and group once, so this asks for twelve
    // different pairs.
    EXPECT_THAT(shelves, SizeIs(4 * 3));
}

TEST_F(TournamentTest, RealBotsPlayToTheEndAsTheBlindsRiseAndNoChipIsLost) {
    ana.Habit = "call";
    Register(ana, "turbo");
    EXPECT_EQ(ana.Tournament().startsInSec, TournamentTable::kWaitSeconds);
    UntilTournamentIs(ana, "running");
    Until(
        [&] {
            // When a hand is complete the pot has already gone back into the stacks but is still
            // in the view, so adding it then would count those chips twice.
            int chips = ana.View.phase == "complete" ? 0 : ana.View.pot;
            for (const PlayerViewDto& player : ana.View.players) chips += player.stack;
            EXPECT_EQ(chips, 6 * 1500);
            // Ends the wait at the first failed sum too, so that one lost chip is not reported
            // again on each later look.
            return HasFailure() || ana.Tournament().phase == "finished";
        },
        kLongSeconds);

    EXPECT_GT(ana.View.config.value().bigBlind, 20);
    std::vector<std::pair<int, int>> paid;
    for (const StandingDto& row : ana.Tournament().standings) paid.emplace_back(row.place, row.prize);
    // The two prizes share out the whole of the six entries of 1000: 3900 + 2100 = 6000.
    EXPECT_EQ(paid, (std::vector<std::pair<int, int>>{{1, 3900}, {2, 2100}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
    // The bots play freely, so the guest's place is not known beforehand and the balance is
    // checked against whatever prize the view reports.
    EXPECT_EQ(ana.Own->chips, kWallet - 1000 + ana.Tournament().myPrize);
}

TEST_F(TournamentTest, LeavingTheWaitingRoomReturnsTheChipsOrTheTicket) {
    Register(ana, "bronze");
    EXPECT_EQ(Await(ana.Client->ListLobbyAsync()).tournaments.at(0).waiting, 1);
    Leave(ana);
    EXPECT_EQ(ana.Own->chips, kWallet);

    EXPECT_THAT(EndOf(ana.Client->JoinTournamentAsync("bronze", true)), HasSubstr("ingressos insuficientes"));
    items.Grant(*ana.Own, "ticket", "bronze");
    // Entering with a ticket takes the ticket and no chips, and leaving the waiting room gives
    // back what was paid, so the ticket returns and the wallet stays unchanged.
    Register(ana, "bronze", true);
    EXPECT_EQ(items.Tickets(*ana.Own, "bronze"), 0);
    EXPECT_EQ(ana.Own->chips, kWallet);
    Leave(ana);
    EXPECT_EQ(items.Tickets(*ana.Own, "bronze"), 1);
    EXPECT_EQ(ana.Own->chips, kWallet);
}

TEST_F(TournamentTest, WalkingOutFinishesLastButACancelledTournamentIsRefunded) {
    Register(ana, "bronze");
    UntilTurnOf(ana);
    Leave(ana);
    // The abandoned match is given just over its time limit for being empty. Walking out of a
    // running tournament costs the entry, yet still earns the points of last place.
    Pass(Match::kEmptySeconds + 1);
    EXPECT_EQ(ana.Own->chips, kWallet - 500);
    EXPECT_EQ(Await(ana.Client->GetFreerollAsync()).weekly.me.value().score, 10);

    Register(ana, "bronze");
    UntilTurnOf(ana);
    server.Controls.EndMatch(ana.View.tableId);
    Pass(1);
    // Still only the first 500 are gone. Without the refund for the tournament ended from outside,
    // the second entry would make it 1000.
    EXPECT_EQ(ana.Own->chips, kWallet - 500);
}

TEST_F(TournamentTest, ASeatThatWasLeftFoldsUntilItIsOut) {
    Guest& bia = NewGuest();
    Register(ana, "duelo");
    Register(bia, "duelo");
    // Both seats are taken by guests, so the start needs no wait for bots and one second must do.
    Until([&] { return ana.Tournament().phase == "running"; }, 1);
    Leave(bia);
    ana.Habit = "call";
    rig.EveryDeal = FirstSeatWins();
    UntilTournamentIs(ana, "finished");
    // Bia's seat stays in play after she leaves and can only fold, so Ana takes both entries: 2000
    // won less 1000 paid.
    EXPECT_EQ(ana.Own->chips, kWallet + 1000);
    EXPECT_EQ(bia.Own->chips, kWallet - 1000);
}

TEST_F(TournamentTest, RefusesInTheWordsThatTheAppLooksFor) {
    Guest& bia = NewGuest();
    EXPECT_THAT(EndOf(ana.Client->JoinTournamentAsync("ouro_vip", false)), HasSubstr("fichas insuficientes"));
    EXPECT_THAT(EndOf(ana.Client->JoinTournamentAsync("nenhum", false)), HasSubstr("torneio desconhecido"));
    EXPECT_THAT(EndOf(ana.Client->JoinTournamentAsync("gala", false)), HasSubstr("não abriram"));

    rig.Seats = 2;
    Register(ana, "pontual");
    Register(NewGuest(), "pontual");
    Pass(60);
    // Even with both seats taken the tournament keeps to its timetable: 60 seconds later about 240
    // of the 300 remain.
    EXPECT_NEAR(ana.Tournament().startsInSec, 240, 5);
    EXPECT_THAT(EndOf(bia.Client->JoinMatchByIdAsync(ana.View.tableId)), HasSubstr("cheio"));
    UntilTournamentIs(ana, "running");
    EXPECT_THAT(EndOf(bia.Client->JoinMatchByIdAsync(ana.View.tableId)), HasSubstr("começou"));
    EXPECT_EQ(bia.Own->chips, kWallet);

    const std::string table = ana.View.tableId;
    // Registering again while seated leads back to the same table and charges nothing more, so a
    // single entry of 1500 is missing.
    Register(ana, "pontual");
    EXPECT_EQ(ana.View.tableId, table);
    EXPECT_EQ(ana.Own->chips, kWallet - 1500);
}

TEST_F(TournamentTest, ABountyGoesToWhoeverWonTheLastChips) {
    rig.Seats = 3;
    Shove(ana, "bounty", FirstSeatWins());
    UntilTournamentIs(ana, "finished");
    ASSERT_THAT(ana.Tournament().knockouts, SizeIs(2));
    const KnockoutDto& last = ana.Tournament().knockouts[1];
    // Both bots fall in the same hand, and each still gets a numbered knockout of its own.
    EXPECT_EQ(std::tie(last.seq, last.byUserId, last.amount), std::tuple(2, ana.Id(), 500));
    Leave(ana);

    // Taken after leaving, so that it already holds the prize and bounties of the first
    // tournament.
    const int before = ana.Own->chips;
    Shove(ana, "bounty", FirstSeatLoses());
    UntilTournamentIs(ana, "finished");
    // The second seat wins this deal and so must be credited. The guest is out 2000, the entry,
    // with nothing paid back.
    EXPECT_EQ(ana.Tournament().knockouts.at(0).byUserId, ana.View.players.at(1).userId);
    EXPECT_TRUE(ana.Seat().eliminated);
    EXPECT_EQ(ana.Own->chips, before - 2000);
}

TEST_F(TournamentTest, RebuysAndTheAddOnCostAnEntryAndSwellThePrize) {
    rig.Seats = 2;
    Shove(ana, "recompra", FirstSeatLoses());
    // Sent while the guest still has chips, so it is the first of the two refused rebuys below.
    Send(ana.Client->SendRebuyAsync());
    Until([&] { return ana.Tournament().rebuy.value().holdSecondsLeft > 0; });
    // A player who is out of chips but may still buy back in has no place yet.
    EXPECT_EQ(ana.Tournament().myPlace, 0);
    ana.Habit = "call";
    // Equal aces split each pot, so the stacks stay put while the test waits for the add-on.
    rig.EveryDeal = DealOf({"As Ah", "Ac Ad"});
    Send(ana.Client->SendRebuyAsync());
    // The rebuy before this one gave the seat chips again, so a second is refused and only one is
    // charged.
    Send(ana.Client->SendRebuyAsync());
    Send(ana.Client->SendAddonAsync());
    EXPECT_THAT(ana.Errors,
                ElementsAre("A recompra não está aberta.", "A recompra não está aberta.", "O add-on não está aberto."));
    EXPECT_EQ(ana.Tournament().rebuy.value().left, 1);

    Until([&] { return ana.Tournament().addon.value().open && ana.View.phase == "flop"; }, kLongSeconds);
    Send(ana.Client->SendAddonAsync());
    Send(ana.Client->SendAddonAsync());
    UntilHandEnds(ana);
    // The add-on is bought in the middle of a hand and must be in the stack by its end. The split
    // pots changed nothing, so 3000 is exactly the rebuy and the add-on together.
    EXPECT_EQ(ana.Seat().stack, 3000);
    EXPECT_EQ(ana.Own->chips, kWallet - 3000);

    ana.Habit = "allin";
    rig.EveryDeal = FirstSeatWins();
    UntilTournamentIs(ana, "finished");
    // The prize holds four payments of 1000: two entries, the rebuy and the add-on.
    EXPECT_EQ(ana.Own->chips, kWallet - 3000 + 4000);
}

TEST_F(TournamentTest, AHeldSeatIsLostWhenNoRebuyComes) {
    rig.Seats = 2;
    Shove(ana, "recompra", FirstSeatLoses());
    UntilHandEnds(ana);
    // One second before the hold runs out, no new hand may have been dealt and the tournament must
    // still be on.
    Pass(TournamentTable::kHoldSeconds - 1);
    EXPECT_EQ(ana.Tournament().phase, "running");
    EXPECT_EQ(ana.View.phase, "complete");
    Pass(2);
    EXPECT_EQ(ana.Tournament().phase, "finished");
    EXPECT_EQ(ana.Tournament().myPlace, 2);
}

TEST_F(TournamentTest, TheFreerollIsPlayedOnceADayAndScoresNoPoints) {
    Register(ana, "freeroll");
    // Leaving before the start must not use up the day's free entry.
    Leave(ana);
    const FreerollDto offer = Await(ana.Client->GetFreerollAsync());
    EXPECT_TRUE(offer.available);

    Shove(ana, "freeroll", FirstSeatWins());
    UntilTournamentIs(ana, "finished");
    Leave(ana);
    EXPECT_EQ(ana.Own->chips, kWallet + offer.prizes.at(0));
    const FreerollDto used = Await(ana.Client->GetFreerollAsync());
    EXPECT_TRUE(used.usedToday && !used.available && !used.weekly.me);
    EXPECT_THAT(EndOf(ana.Client->JoinTournamentAsync("freeroll", false)), HasSubstr("já foi usado"));
    // Another guest now has a freeroll waiting for players. The refusal must hold for joining that
    // one as well, not just for opening a new one.
    Register(NewGuest(), "freeroll");
    EXPECT_THAT(EndOf(ana.Client->JoinTournamentAsync("freeroll", false)), HasSubstr("já foi usado"));

    server.SkipMs(used.nextInMs);
    EXPECT_TRUE(Await(ana.Client->GetFreerollAsync()).available);
}

TEST_F(TournamentTest, TheWeekPaysThoseWithEnoughPointsOnce) {
    Guest& bia = NewGuest();
    bia.Habit = "allin";
    Shove(ana, "duelo", FirstSeatLoses());
    Register(bia, "duelo");
    UntilTournamentIs(ana, "finished");
    const WeeklyDto week = Await(ana.Client->GetFreerollAsync()).weekly;
    ASSERT_THAT(week.entries, SizeIs(2));
    EXPECT_EQ(week.entries[0].userId, bia.Id());
    // Ana lost the duel yet scores 60, which puts her second.
    EXPECT_EQ(std::pair(week.me.value().rank, week.me->score), std::pair(2, 60));

    server.SkipMs(week.endsInMs);
    Pass(1);
    // The clock passes the end of the week, the server gets a second to settle it, and then a
    // further week goes by. A prize paid again at the second turn would show in Bia's balance. Ana
    // is second but gets nothing, for want of points.
    server.SkipMs(7 * Calendar::kDayMs);
    EXPECT_THAT(Await(ana.Client->GetFreerollAsync()).weekly.entries, IsEmpty());
    EXPECT_EQ(bia.Own->chips, kWallet + 1000 + week.prizes.at(0).chips);
    EXPECT_TRUE(items.Owns(*bia.Own, "title", "semana_ouro"));
    EXPECT_EQ(ana.Own->chips, kWallet - 1000);
}

}  // namespace
}  // namespace Devaze::DevServer
