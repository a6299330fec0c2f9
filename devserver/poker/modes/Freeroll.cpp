/*
 * Runs a tournament that each player can enter once a day, and a weekly ranking by points from
 * finished Hold'em matches. Join finds or opens the table, and the table itself marks the day as
 * used when it charges the entry. The ranking listens to every finished match on the server, not
 * just to this tournament. CloseWeek pays the leaders and clears the points; it runs on ticks and
 * before the points are read or changed, so that two weeks do not mix.
 */
#include "devserver/poker/modes/Freeroll.h"

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "devserver/poker/tables/TournamentTable.h"

namespace Devaze::DevServer {
namespace {

// First place comes first, and places beyond the ninth score nothing.
constexpr int kPointsByPlace[] = {100, 60, 40, 25, 15, 10, 5, 5, 5};
constexpr int kWeeklyPrizes[] = {50'000, 20'000, 10'000};
constexpr int kMinPoints = 100;
constexpr int kTopRows = 10;

TournamentRules FreerollRules() {
    return {.Id = Freeroll::kId, .Name = "Freeroll diário", .Turbo = true, .AddedPrize = 5000};
}

const Item* TitleFor(int place) {
    return FindReward("title", "weekly", place);
}

WeeklyEntryDto AsWeekly(const RankEntryDto& entry) {
    return {entry.rank, entry.userId, entry.name, entry.score, entry.isMe};
}

}  // namespace

/// Its entry is the player's turn for the day.
class Freeroll::Table final : public TournamentTable {
public:
    Table(Server& server, Freeroll& freeroll) : TournamentTable(server, FreerollRules()), _freeroll(freeroll) {}

private:
    void Charge(Account& player, bool) override {
        // Refuses before anything is written. Join checks too, but the turn is used up only here,
        // not when the table opens.
        _freeroll.CheckUnused(player);
        _freeroll._usedOnDay[player] = Calendar::Day(Host.NowMs());
    }

    // Day 0 does not match today, so the player has their turn back.
    void Refund(Account& player, bool) override { _freeroll._usedOnDay[player] = 0; }

    Freeroll& _freeroll;
};

Freeroll::Freeroll(Server& server) : Feature(server) {
    Serve("get_freeroll", &Freeroll::View);
    Hear(Host.MatchFinished, [this](Account& player, const Outcome& outcome) { Score(player, outcome); });
    Hear(Host.Ticked, [this] { CloseWeek(); });
}

QuickJoinDto Freeroll::Join(const Account& caller) {
    // This comes before the check because a player who is already in has used today's turn, and
    // would be refused a return to their own table.
    if (const TournamentTable* table = TournamentTable::FindFor(Host, caller, kId)) return {table->Id};
    CheckUnused(caller);
    return {Host.Matches.Open<Table>(*this).Id};
}

bool Freeroll::UsedToday(const Account& player) {
    return _usedOnDay[player] == Calendar::Day(Host.NowMs());
}

void Freeroll::CheckUnused(const Account& player) {
    // Not "já jogou", which the app takes for the daily challenge.
    if (UsedToday(player)) throw Refusal("o freeroll de hoje já foi usado", 409);
}

FreerollDto Freeroll::View(Account& caller) {
    const TournamentRules rules = FreerollRules();
    const TournamentTable* table = TournamentTable::FindFor(Host, caller, kId);
    // The used turn still shows as available while the player is in the tournament, so they can go
    // back to it.
    const bool available = !UsedToday(caller) || (table && table->IsStillPlaying(caller.id));
    return {.id = rules.Id,
            .name = rules.Name,
            .available = available,
            .usedToday = !available,
            .nextInMs = Calendar::MsToNextDay(Host.NowMs()),
            .seats = rules.Seats,
            .startStack = rules.StartStack,
            .prizePool = rules.PrizePool(),
            .prizes = rules.Prizes(rules.PrizePool()),
            .weekly = WeekView(caller)};
}

WeeklyDto Freeroll::WeekView(const Account& caller) {
    // Closes an ended week first, or the view would show its points under the new week.
    CloseWeek();
    WeeklyDto view{.week = *_week, .endsInMs = Calendar::MsToNextWeek(Host.NowMs()), .minPoints = kMinPoints};
    const Leaderboard board = WeekBoard();
    for (const RankEntryDto& entry : board.Top(kTopRows, caller.id)) view.entries.push_back(AsWeekly(entry));
    // The player's own row is looked up separately, since they may be outside the top ten.
    if (const auto own = board.Own(caller.id)) view.me = AsWeekly(*own);
    for (int place = 1; place <= Count(kWeeklyPrizes); ++place) {
        const Item* title = TitleFor(place);
        view.prizes.push_back({kWeeklyPrizes[place - 1], std::string(title ? title->Name : "")});
    }
    return view;
}

Leaderboard Freeroll::WeekBoard() {
    Leaderboard board;
    for (const auto& [userId, held] : _points.All()) board.Add(Host.Accounts.Get(userId), held.points, held.reachedMs);
    return board;
}

void Freeroll::Score(const Account& player, const Outcome& outcome) {
    const int* points = ItemAt(kPointsByPlace, outcome.Place - 1);
    // Matches without a stake, other games and places beyond the list bring no points.
    if (!points || outcome.Played != Game::Holdem || outcome.Staked == 0) return;
    // Must come before the points are added: otherwise the first result of a new week would count
    // towards the old one and then be cleared with it.
    CloseWeek();
    // A second place after a win makes 100 + 60 = 160, and the time moves on with each gain.
    _points[player] = {_points[player].points + *points, Host.NowMs()};
}

void Freeroll::CloseWeek() {
    const int week = Calendar::Week(Host.NowMs());
    // Stores the current week and compares it with the one before, so only the first call in a new
    // week goes on to pay.
    if (std::exchange(*_week, week) == week) return;
    for (const RankEntryDto& entry : WeekBoard().Top(Count(kWeeklyPrizes))) {
        // Relies on the highest scores coming first: once one entry is below 100 points, the rest
        // are too.
        if (entry.score < kMinPoints) break;
        Account& winner = Host.Accounts.Get(entry.userId);
        // The rank picks both the chips and the title: rank 2 takes 20,000.
        winner.Credit(kWeeklyPrizes[entry.rank - 1]);
        if (const Item* title = TitleFor(entry.rank)) Host.Get<Items>().Grant(winner, title->Kind, title->Id);
    }
    // Cleared only after the winners are paid, as the board is built from these points.
    _points.All().clear();
}

}  // namespace Devaze::DevServer
