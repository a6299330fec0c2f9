/*
 * Feeds prepared table views straight to the table, without playing hands. A view comes from a
 * sample, is altered where needed and is then shown; SitAt lets it settle, while Changes shows a
 * second view and stops partway through the move between them. Helpers return functions, so a
 * scene can use them directly or prepare settings, art or client state first and call them with
 * the rig. Chat and reactions arrive as events raised on the client.
 */
#include "net/PokerClient.h"
#include "support/app/TableRig.h"
#include "support/ui/PlainDealerArt.h"
#include "tools/scenes/Scene.h"
#include "ui/Settings.h"

namespace Devaze::Testing {
namespace {

using namespace Game;
using namespace SampleTables;

/// Seats the player with the status line that a join leaves, and waits for it to clear.
void SitAt(TableRig& rig, const TableViewDto& view) {
    rig.Show(view);
    rig.Client->StatusChanged.Raise("Na mesa");
    rig.Wait(4.1);
}

auto Shows(const TableViewDto& view) {
    // The view is captured by copy because the samples passed in are temporaries.
    return [view](TableRig& rig) { SitAt(rig, view); };
}

auto ShowsAndTaps(const TableViewDto& view, const std::vector<std::string>& taps) {
    return [view, taps](TableRig& rig) {
        SitAt(rig, view);
        for (const std::string& text : taps) rig.Tap(text);
        rig.Wait(0.3);
    };
}

auto Changes(const TableViewDto& from, const TableViewDto& to, double seconds) {
    return [from, to, seconds](TableRig& rig) {
        // The first view settles fully, so only the change to the second is in motion. The time
        // given then decides which moment of it is seen.
        SitAt(rig, from);
        rig.Show(to, seconds);
    };
}

/// A six-seat tournament on the flop, after the edit.
template <class Edit>
TableViewDto Tournament(Edit edit) {
    TableViewDto view = AsTournament(Flop(6));
    // The edit works in place on the tournament part, which AsTournament has to have filled in for
    // the dereference to hold.
    edit(*view.tournament);
    return view;
}

TableViewDto Finished(int place) {
    return Tournament([place](TournamentViewDto& tournament) {
        const std::vector<PlayerViewDto> players = Flop(6).players;
        // Players are taken from the first on while ranks start at the given place. Finished(4)
        // gives ranks 4, 5 and 6 to players 0, 1 and 2; Finished(1) ranks all six. The place must
        // lie in 1..6, since a larger one adds no row and front() below needs one.
        for (int rank = place; rank <= 6; ++rank) {
            const PlayerViewDto& player = players[rank - place];
            // Only the first two ranks are paid, from prizes[0] and prizes[1]; from rank 3 on the
            // prize is 0 and the list is not read.
            tournament.standings.push_back(
                {player.userId, player.username, rank, rank <= 2 ? tournament.prizes[rank - 1] : 0});
        }
        // Only first place ends the tournament. Someone eliminated in fourth still sees it
        // running, with a prize of 0.
        tournament.phase = place == 1 ? "finished" : "running";
        tournament.myPlace = place;
        tournament.myPrize = tournament.standings.front().prize;
    });
}

const Scene twoSeats("table/2-seats", Shows(Flop(2)));
const Scene sixSeats("table/6-seats", Shows(Flop(6)));
const Scene nineSeats("table/9-seats", Shows(Flop(9)));
// Going from a showdown back to preflop starts a new hand, and 1.25 stops it while the cards are
// still being dealt.
const Scene midDeal("table/mid-deal", Changes(Showdown(6), Preflop(6), 1.25));
const Scene showdown("table/showdown", Changes(Flop(6), Showdown(6), 1.5));
// The view has to be the player's turn, or there would be no raise button to tap.
const Scene raisePanel("table/raise-panel", ShowsAndTaps(MyTurn(Flop(6)), {"Aumentar", "MEIO POTE"}));
const Scene omaha("table/omaha", ShowsAndTaps(AsOmaha(MyTurn(Flop(6))), {"Aumentar", "MÁXIMO (POTE)"}));
const Scene omahaShowdown("table/omaha-showdown", Shows(AsOmaha(Showdown(9))));

const Scene ownTurn("table/own-turn", [](TableRig& rig) {
    Settings::ContextHints.Set(true);
    SitAt(rig, MyTurn(Flop(6)));
});

const Scene allIn("table/all-in-question", [](TableRig& rig) {
    // Set before the taps, so that going all in raises the question instead of betting at once.
    Settings::ConfirmAllIn.Set(true);
    ShowsAndTaps(MyTurn(Flop(2)), {"Aumentar", "APOSTAR TUDO", "Confirmar"})(rig);
});

const Scene reactions("table/reactions", [](TableRig& rig) {
    ShowsAndTaps(Flop(6), {"Reações"})(rig);
    rig.Client->ReactionReceived.Raise({.seat = 1, .userId = "p1", .id = "bluff"});
    rig.Client->ReactionReceived.Raise({.userId = TableRig::kMe, .id = "haha"});
    rig.Client->ChatReceived.Raise(
        {.id = "1", .userId = "p5", .name = "Tonhão", .text = "Essa eu pago até o river, pode vir"});
    rig.Wait(0.5);
});

const Scene invite("table/invite", [](TableRig& rig) {
    // The code is in place before the table is shown, so the invitation has something to offer
    // when it opens.
    rig.Client->PrivateCode = "K7M2QX";
    ShowsAndTaps(Flop(6), {"Convidar"})(rig);
});

const Scene watching("table/watching", [](TableRig& rig) {
    SitAt(rig, Watched(Flop(5)));
    // A watcher has no place at the table, so the reaction carries seat -1 and a name instead.
    rig.Client->ReactionReceived.Raise({.name = "Duda", .seat = -1, .id = "clap"});
    rig.Wait(0.5);
});

const Scene puppet("table/puppet", [](TableRig& rig) {
    rig.Keep<PlainDealerArt>();
    Changes(Showdown(9), Preflop(9), 1.25)(rig);
});

const Scene waitingRoom("table/waiting-room", Shows(Tournament([](TournamentViewDto& tournament) {
                            tournament.phase = "lobby";
                            tournament.startsInSec = 23;
                        })));

const Scene spin("table/spin", [](TableRig& rig) {
    // Shown directly rather than through SitAt, whose wait of 4.1 would run past the moment at 2.4
    // that this scene stops at.
    rig.Show(Tournament([](TournamentViewDto& tournament) {
                 tournament.multiplier = 25;
                 tournament.prizeWinner = 12500;
             }),
             2.4);
});

const Scene knockout("table/knockout",
                     Changes(AsTournament(Flop(6)), Tournament([](TournamentViewDto& tournament) {
                                 tournament.knockouts = {
                                     {.seq = 1, .byUserId = TableRig::kMe, .victimName = "Lia", .amount = 500}};
                             }),
                             1));

const Scene rebuy("table/rebuy", [](TableRig& rig) {
    TableViewDto view = AsTournament(Showdown(6));
    // Both offers are open at once, on a table between hands.
    view.tournament->rebuy = RebuyInfoDto{.cost = 1000, .chips = 1500, .left = 2, .open = true};
    view.tournament->addon = AddonInfoDto{.cost = 1000, .chips = 2500, .open = true};
    SitAt(rig, view);
});

const Scene leaveQuestion("table/leave-question", ShowsAndTaps(AsTournament(Flop(6)), {"Sair"}));
const Scene eliminated("table/eliminated", Shows(Finished(4)));
// Reaches first place through a change, to catch the celebration under way, while the eliminated
// scene lets its view settle.
const Scene champion("table/champion", Changes(AsTournament(Flop(6)), Finished(1), 3.1));
const Scene challenge("table/challenge", Shows(AsChallenge(Flop(2))));

const Scene challengeResult("table/challenge-result", [](TableRig& rig) {
    TableViewDto view = AsChallenge(Showdown(2));
    // The ended flag and the result are set together, so the view describes a finished challenge
    // with its outcome.
    view.challenge->ended = true;
    view.challenge->result = ChallengeResultDto{.victory = true,
                                                .handsPlayed = 14,
                                                .prize = 5000,
                                                .stars = 2,
                                                .firstWin = true,
                                                .prizeTitle = "Caçador de Chefes",
                                                .unlockedNext = "boss2"};
    SitAt(rig, view);
});

}  // namespace
}  // namespace Devaze::Testing
