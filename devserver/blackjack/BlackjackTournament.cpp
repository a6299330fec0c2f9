/*
 * Plays blackjack for places with tournament chips, while the wallet only pays the entry and
 * receives prizes. The first player starts a waiting time, after which bots fill the free seats
 * and the base class takes over the rounds. After each round the weakest seats may be ranked and
 * dropped, until one is left or the rounds are used up. A place of 0 marks a seat still in the
 * running, and almost every decision here rests on it.
 */
#include "devserver/blackjack/BlackjackTournament.h"

#include <algorithm>
#include <tuple>

#include "devserver/Server.h"

namespace Devaze::DevServer {
namespace {

// Rounds 1 to 3 are level 1, and the next three level 2, where a minimum bet of 20 becomes 40.
constexpr int kRoundsPerLevel = 3;

}  // namespace

BlackjackTournament::BlackjackTournament(Server& server, BlackjackRig& rig, const BjTournamentDto& rules)
    : BlackjackTable(server, {.Played = Game::Blackjack, .Name = rules.name, .Tournament = true}, rig),
      OfferId(rules.id),
      _rules(rules) {
    MinBet = rules.minBet;
    MaxBet = rules.startStack;
}

void BlackjackTournament::OnJoin(Account& player, const Metadata&) {
    if (!HasRoom()) throw Refusal("o torneio já começou");
    player.Debit(_rules.entryFee);
    // Only the first arrival sets the clock; later ones do not prolong the wait. If everybody
    // leaves, the next to come starts it again.
    if (Seats.empty()) Deadline = Clock::Real() + kWaitingSeconds;
    SeatPerson(player);
    PlaceOf(player.id)->stack = _rules.startStack;
}

void BlackjackTournament::OnLeave(Account& player) {
    PlaceOf(player.id)->Left = true;
    // Once play has begun the entry is not returned, and the seat stays until OnRoundOver ranks
    // it.
    if (Now != Phase::Lobby) return;
    player.Credit(_rules.entryFee);
    std::erase_if(Seats, [](const BlackjackPlace& seat) { return seat.Left; });
}

void BlackjackTournament::OnTick() {
    if (Now != Phase::Lobby) return BlackjackTable::OnTick();
    if (Seats.empty() || (HasRoom() && SecondsLeft() > 0)) return;

    while (HasRoom()) SeatBot();
    // Bots are seated without a stack, and they bet as soon as StartBetting runs.
    for (BlackjackPlace& seat : Seats) seat.stack = _rules.startStack;
    StartBetting();
    Changed();
}

/// A tournament that is cut short returns the entry of those still in it.
void BlackjackTournament::OnEnd() {
    if (Now == Phase::Lobby) return;
    for (const BlackjackPlace& seat : Seats) {
        Account* player = Host.Accounts.Find(seat.userId);
        if (player && seat.place == 0 && !seat.Left) player->Credit(_rules.entryFee);
    }
}

int BlackjackTournament::Level() const {
    return 1 + RoundsPlayed / kRoundsPerLevel;
}

int BlackjackTournament::PlayersLeft() const {
    return static_cast<int>(std::ranges::count(Seats, 0, &BlackjackPlace::place));
}

int BlackjackTournament::PrizeOf(int place) const {
    // A place of 0 asks for index -1, which yields null and so no prize.
    const int* prize = ItemAt(_rules.prizes, place - 1);
    return prize ? *prize : 0;
}

BlackjackPlace& BlackjackTournament::Last() {
    return *std::ranges::min_element(Seats, {}, [](const BlackjackPlace& seat) {
        // Smallest first: seats still in before ranked ones, then those who left, then the lowest
        // stack. Equal stacks are decided against the higher seat number.
        return std::tuple(seat.place > 0, !seat.Left, seat.stack, -seat.seat);
    });
}

void BlackjackTournament::Rank(BlackjackPlace& seat) {
    // The seat itself still counts, so with three players left it becomes third. Seats therefore
    // have to be ranked from the weakest up.
    seat.place = PlayersLeft();
    const int prize = PrizeOf(seat.place);
    if (Account* player = Host.Accounts.Find(seat.userId)) player->Credit(prize);
    ReportMatch(seat.userId, {.Won = seat.place == 1, .Staked = _rules.entryFee, .Paid = prize, .Place = seat.place});
}

void BlackjackTournament::KnockOut(BlackjackPlace& seat, const char* reason) {
    Rank(seat);
    seat.eliminated = true;
    _lastOut.push_back({seat.username, seat.place, reason});
}

void BlackjackTournament::OnRoundOver() {
    _lastOut.clear();
    // Raised before the loop, so that whoever cannot pay the new minimum is out before
    // StartBetting makes bots bet it.
    MinBet = _rules.minBet * Level();
    // Stops at one player, so a winner remains even if everyone has left or run short.
    while (PlayersLeft() > 1 && (Last().Left || Last().stack < MinBet)) {
        KnockOut(Last(), Last().Left ? "ultimo" : "fichas");
    }
    // The regular elimination is skipped when somebody has gone out this round anyway. Asking
    // IsKnockOut first keeps an eliminateEvery of 0 out of the division.
    if (IsKnockOut() && _lastOut.empty() && RoundsPlayed % _rules.eliminateEvery == 0) KnockOut(Last(), "ultimo");

    _finished = PlayersLeft() == 1 || (!IsKnockOut() && RoundsPlayed >= _rules.rounds);
    // Otherwise those remaining are ranked from the last up to the winner. The phase stays Done
    // with no deadline, so no further round begins.
    if (!_finished) return StartBetting();
    while (PlayersLeft() > 0) Rank(Last());
    ClearFelt();
}

std::vector<BjRankDto> BlackjackTournament::Ranking() const {
    std::vector<BjRankDto> ranking;
    for (const BlackjackPlace& seat : Seats) {
        // Chips on the felt still count as the player's: 900 left and 100 bet rank as 1000. In
        // Done the payout is already in the stack, and adding the stake would count it twice.
        const int onFelt = Now == Phase::Done ? 0 : seat.staked;
        ranking.push_back({seat.userId, seat.username, seat.stack + onFelt, seat.place, PrizeOf(seat.place), seat.isBot,
                           seat.eliminated});
    }
    // Players still in have place 0 and come first, the largest stack on top; those who are out
    // follow by place.
    std::ranges::stable_sort(ranking, {}, [](const BjRankDto& rank) { return std::pair(rank.place, -rank.stack); });
    return ranking;
}

BjTableDto BlackjackTournament::TableFor(const std::string& userId) const {
    const bool waiting = Now == Phase::Lobby;
    const char* underWay = _finished ? "finished" : "running";
    const BlackjackPlace* me = FindBy(Seats, &BlackjackPlace::userId, userId);
    const int every = _rules.eliminateEvery;

    BjTableDto view = BlackjackTable::TableFor(userId);
    // With an elimination every 2 rounds, roundsToElimination reads 2 at the start, 1 after one
    // round and 2 again after the second.
    view.tournament = {.id = _rules.id,
                       .name = _rules.name,
                       .format = _rules.format,
                       .phase = waiting ? "lobby" : underWay,
                       .round = RoundsPlayed,
                       .totalRounds = _rules.rounds,
                       .roundsToElimination = IsKnockOut() ? every - RoundsPlayed % every : 0,
                       .level = Level(),
                       .playersLeft = PlayersLeft(),
                       .totalPlayers = kSeats,
                       .humans = People(),
                       .startsInSec = waiting ? SecondsLeft() : 0,
                       .entryFee = _rules.entryFee,
                       .startStack = _rules.startStack,
                       .prizePool = _rules.prizePool,
                       .prizes = _rules.prizes,
                       .myPlace = me ? me->place : 0,
                       .myPrize = me ? PrizeOf(me->place) : 0,
                       .ranking = Ranking(),
                       .lastOut = _lastOut};
    return view;
}

}  // namespace Devaze::DevServer
