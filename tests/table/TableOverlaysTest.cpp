/*
 * Drives the panels that lie over the table, from the waiting room and the prize spin to results
 * and the leave question, by feeding states to a rig and reading the visible texts and played
 * sounds. A test edits View, often through Event, then calls Show, which delivers the state and
 * lets the given seconds pass. Many panels appear after a delay, so the checks sit just before and
 * just after it. Enter starts the table afresh, which forgets what was already announced.
 */
#include <gmock/gmock.h>

#include "support/app/TableRig.h"

namespace Devaze::Game {
namespace {

using namespace Testing;
using namespace Testing::SampleTables;

class TableOverlaysTest : public testing::Test, public TableRig {
protected:
    TableOverlaysTest() {
        Table().LeaveRequested.Add([this] { ++Leaves; });
    }

    // The sequence number is the list's length plus one, so it grows with each knockout. The table
    // learns of it at the next Show.
    void KnockOut(const std::string& by, const std::string& victim) {
        Event.knockouts.push_back(
            {.seq = Count(Event.knockouts) + 1, .byUserId = by, .victimName = victim, .amount = 1500});
    }

    int CoinBursts() const {
        return std::ranges::count_if(Sounds.Played, [](const auto& sound) { return sound.name.starts_with("coins"); });
    }

    TableViewDto View = AsTournament(Flop(6));
    // Refers into View's own tournament, so it must be declared after View. Copies of View have a
    // tournament of their own that edits through Event don't reach.
    TournamentViewDto& Event = *View.tournament;
    int Leaves = 0;
};

TEST_F(TableOverlaysTest, TheWaitingRoomGivesWayToTheActionBar) {
    Event.phase = "lobby";
    Show(View, 0.1);
    EXPECT_TRUE(Sees("CAÇA À RECOMPENSA") && Sees("Começa em\n...") && Sees("1º 3.900     2º 2.100"));
    EXPECT_FALSE(Sees("Desistir"));
    Event.prizes.clear();
    Show(View, 0.1);
    EXPECT_TRUE(Sees("(de 2x a 100x a inscrição)"));

    Event.phase = "running";
    Show(View, 0.1);
    EXPECT_TRUE(Sees("Desistir") && !Sees("SALA DE ESPERA"));
}

TEST_F(TableOverlaysTest, OwnKnockoutsAreAnnouncedOnceFromTheVeryFirst) {
    Show(View);
    KnockOut(kMe, "Lia");
    Show(View, 0.1);
    EXPECT_TRUE(Sees("Você eliminou Lia: +1.500"));

    Wait(3.5);
    KnockOut("p1", "Bia");
    Show(View, 0.1);
    EXPECT_FALSE(Sees("Você eliminou"));

    KnockOut(kMe, "Nina");
    Show(View, 0.1);
    // View still lists Nina's knockout, so the fresh table finds it in its very first state.
    Enter();
    Show(View, 0.1);
    EXPECT_FALSE(Sees("Você eliminou")) << "what happened before sitting down is old news";
}

TEST_F(TableOverlaysTest, TheSpinIsDrawnOncePerTable) {
    Event.multiplier = 25;
    Event.prizeWinner = 12500;
    // The spin is still turning at 1.5 seconds, shows its result at 2.5 and is gone by 4.9.
    Show(View, 1.5);
    EXPECT_TRUE(Sees("PRÊMIO SORTEADO") && !Sees("O campeão leva"));
    Show(View, 1);
    EXPECT_TRUE(SeesExactly("25x") && Sees("O campeão leva 12.500 fichas"));
    EXPECT_GT(CoinBursts(), 0);
    Show(View, 2.4);
    EXPECT_FALSE(Sees("PRÊMIO SORTEADO"));

    Sounds.Played.clear();
    // A new table id is what starts a second spin. At the same 2.5 seconds a multiplier of 3 plays
    // no coins, unlike 25.
    View.tableId = "table-2";
    Event.multiplier = 3;
    Show(View, 2.5);
    EXPECT_TRUE(SeesExactly("3x"));
    EXPECT_EQ(CoinBursts(), 0);
}

TEST_F(TableOverlaysTest, ADismissedResultComesBackWhenTheTournamentEnds) {
    Event.myPlace = 4;
    Event.standings.assign(8, {.userId = "p1", .username = "Marina", .place = 5});
    // The result waits between 2.4 and 2.7 seconds before it shows.
    Show(View, 2.4);
    EXPECT_FALSE(Sees("4º lugar"));
    Show(View, 0.3);
    EXPECT_TRUE(Sees("4º lugar") && Sees("Sem prêmio desta vez"));
    // Eight standings are given, but the panel has room for six rows.
    EXPECT_EQ(std::ranges::count(VisibleTexts(), "5º"), 6);

    Tap("Assistir");
    Show(View, 3);
    EXPECT_FALSE(Sees("4º lugar"));

    Event.phase = "finished";
    Show(View, 2.7);
    EXPECT_FALSE(Sees("Assistir"));
    Tap("Voltar ao menu");
    EXPECT_EQ(Leaves, 1);
}

TEST_F(TableOverlaysTest, AResultThatTheNextStateTakesBackGoesAwayUntilItComesAgain) {
    TableViewDto placed = View;
    placed.tournament->myPlace = 4;
    TableViewDto noTournament = View;
    noTournament.tournament.reset();
    for (const TableViewDto& playingOn : {View, noTournament}) {
        // The result needs more than 2.4 seconds, so one second withdraws it while it is pending
        // and three withdraw it from the screen.
        for (const double shownFor : {1.0, 3.0}) {  // before the result shows, and after
            Show(placed, shownFor);
            Show(playingOn, 3);
            EXPECT_FALSE(Sees("4º lugar")) << shownFor;
            EXPECT_FALSE(Sees("Fim do torneio")) << shownFor;
        }
        // The wait starts over when the place comes back, so 2.7 seconds are needed again.
        Show(placed, 2.7);
        EXPECT_TRUE(Sees("4º lugar"));
        Show(playingOn);
    }
}

TEST_F(TableOverlaysTest, AChampionIsCelebratedOnceWithOrWithoutAPrize) {
    Event.myPlace = 1;
    Event.phase = "finished";
    for (const int prize : {0, 3900}) {
        Enter();
        Sounds.Played.clear();
        Event.myPrize = prize;
        // The same state arrives five times, which must not repeat the burst or the sound.
        for (int second = 0; second < 5; ++second) Show(View, 1);
        EXPECT_TRUE(Sees("CAMPEÃO!"));
        EXPECT_EQ(CoinBursts(), 1);
        EXPECT_EQ(Sounds.Count("win"), prize > 0 ? 1 : 0);
    }
}

TEST_F(TableOverlaysTest, LeavingAsksOnlyWhileThePlayerIsStillIn) {
    Show(View);
    Tap("Sair");
    Tap("Continuar");
    EXPECT_EQ(Leaves, 0);
    Tap("Sair");
    // The question has its own "Sair" besides the table's button, so the one near "Continuar" is
    // meant.
    TapNear("Sair", "Continuar");
    EXPECT_EQ(Leaves, 1);

    // With a final place there is nothing to give up, so one tap leaves without asking.
    Event.myPlace = 5;
    Show(View);
    Tap("Sair");
    EXPECT_EQ(Leaves, 2);
}

TEST_F(TableOverlaysTest, AChallengeCountsItsHandsAndEndsInAResult) {
    TableViewDto view = AsChallenge(Flop(2));
    ChallengeDto& challenge = *view.challenge;
    // Hand 25 is beyond the challenge's length and is shown as 20/20.
    challenge.hand = 25;
    Show(view, 0.1);
    EXPECT_TRUE(Sees("Chefe 1: Marina · Mão 20/20\nVocê 1.990  ×  Marina 2.725"));

    challenge.ended = true;
    const std::pair<ChallengeResultDto, std::string> cases[]{
        {{.kind = "daily", .score = 2400, .handsPlayed = 10, .xp = 30, .rank = 7, .streak = 2, .streakBonus = 500},
         "Pontuação: 2.400 fichas em 10 mãos\nPosição hoje: #7\nSem prêmio desta vez\nSequência: 2 dias (bônus "
         "+500)\n+30 XP"},
        {{.victory = true, .handsPlayed = 8, .xp = 20, .stars = 3},
         "Marina · 8 mãos\nEstrelas ganhas: 3 de 3\nRevanche: +20 XP"},
        {{.handsPlayed = 5, .xp = 20}, "Marina · 5 mãos\nTente de novo quando quiser."},
    };
    for (const auto& [result, body] : cases) {
        // Without a fresh table the panel of the case before would still be up, and the check that
        // it waits over two seconds would fail.
        Enter();
        challenge.result = result;
        Show(view, 2);
        EXPECT_FALSE(Sees("Voltar ao menu"));
        Show(view, 0.3);
        EXPECT_TRUE(SeesExactly(body)) << body;
    }
}

}  // namespace
}  // namespace Devaze::Game
