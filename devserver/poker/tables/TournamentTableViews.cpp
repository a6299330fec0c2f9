/*
 * Adds the tournament's part to a table view: its stage and prizes, the standings, and for a
 * seated viewer their own results and offers. It extends the players already in the view, each of
 * whom needs an entry. The offers use the same checks as the purchases, so what is shown as open
 * agrees with what is accepted at that moment.
 */
#include <algorithm>
#include <cmath>

#include "devserver/Server.h"
#include "devserver/poker/tables/TournamentTable.h"

namespace Devaze::DevServer {

void TournamentTable::Describe(TableViewDto& view, const std::string& viewerId) const {
    // Indexed by `Stage`, so the order must follow that enum.
    constexpr const char* kStageNames[] = {"lobby", "running", "finished"};
    TournamentViewDto& tournament = view.tournament.emplace(TournamentViewDto{
        .id = _rules.Id,
        .name = _rules.Name,
        .phase = kStageNames[static_cast<int>(_stage)],
        .level = Level(),
        .playersLeft = PlayersLeft(),
        .totalPlayers = _rules.Seats,
        .humans = static_cast<int>(std::ranges::count(view.players, false, &PlayerViewDto::isBot)),
        .entryFee = _rules.EntryFee,
        .startStack = _rules.StartStack,
        .prizePool = PrizePool(),
        .prizes = _rules.Prizes(PrizePool()),
        .standings = Standings(),
        .bounty = _rules.Bounty,
        .knockouts = _knockouts,
        .multiplier = _multiplier,
        .prizeWinner = _rules.Spin ? PrizePool() : 0,
    });
    if (_stage == Stage::Lobby) {
        // Rounds up to whole seconds: 2500 ms show as 3, and a start that is overdue shows as 0.
        tournament.startsInSec = static_cast<int>(std::max<int64_t>(0, _startMs - Host.NowMs() + 999) / 1000);
    } else {
        // The end of the current level less the time played: in level 3 of 120 seconds each, 250
        // seconds after the start, 360 - 250 = 110.
        tournament.nextLevelInSec = Level() * _rules.LevelSeconds() - static_cast<int>(Clock::Real() - _startedAt);
    }

    for (PlayerViewDto& player : view.players) {
        player.place = _entries.at(player.userId).place;
        // Place 0 is still playing and place 1 has won, so neither is out.
        player.eliminated = player.place > 1;
        player.bounty = player.place == 0 ? _rules.Bounty : 0;
    }
    // A spectator has no seat and gets only the general part.
    if (const PokerSeat* seat = FindBy(Seats, &PokerSeat::UserId, viewerId)) DescribeOwnEntry(tournament, *seat);
}

void TournamentTable::DescribeOwnEntry(TournamentViewDto& view, const PokerSeat& seat) const {
    const Entry& entry = _entries.at(seat.UserId);
    view.myPlace = entry.place;
    view.myPrize = entry.prize;
    view.myBounty = entry.place == 0 ? _rules.Bounty : 0;
    view.myBountyEarned = entry.bountiesWon;
    // The add-on comes only with rebuys, so both offers are left out together.
    if (_rules.Rebuys == 0) return;

    // Without a hold this is 0; an expired one that the tick has not yet settled is cut off at 0
    // below.
    const double heldSeconds = entry.heldUntil ? *entry.heldUntil - Clock::Real() : 0;
    view.rebuy = {.cost = _rules.EntryFee,
                  .chips = _rules.StartStack,
                  .untilLevel = kLastRebuyLevel,
                  .left = _rules.Rebuys - entry.rebuys,
                  .open = MayRebuy(seat),
                  .holdSecondsLeft = std::max(0, static_cast<int>(std::ceil(heldSeconds)))};
    view.addon = {.cost = _rules.EntryFee,
                  .chips = _rules.StartStack,
                  .atLevel = kLastRebuyLevel + 1,
                  .open = MayAddOn(seat),
                  .used = entry.addon};
}

std::vector<StandingDto> TournamentTable::Standings() const {
    std::vector<StandingDto> standings;
    for (const PokerSeat& seat : Seats) {
        const Entry& entry = _entries.at(seat.UserId);
        // Those still playing have no standing yet.
        if (entry.place == 0) continue;
        standings.push_back({seat.UserId, seat.Name, entry.place, entry.prize, seat.Bot.has_value(), entry.bountiesWon,
                             entry.knockouts});
    }
    // No two seats share a place, so the order is unambiguous.
    std::ranges::sort(standings, {}, &StandingDto::place);
    return standings;
}

}  // namespace Devaze::DevServer
