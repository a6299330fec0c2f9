/*
 * Offers one match a day against a bot whose style depends on the date, then ranks the players by
 * their remaining chips. Start opens the table, and Judge records the attempt when the match is
 * over; until then the day does not count as played. Each account stores only its latest attempt,
 * from which View and BoardOf derive the status, the streak and the ranking. A leaderboard is
 * built anew whenever one is needed.
 */
#include "devserver/poker/modes/Daily.h"

#include <algorithm>

#include "devserver/core/Calendar.h"
#include "devserver/rewards/Album.h"

namespace Devaze::DevServer {
namespace {

constexpr const char* kId = "daily";
constexpr const char* kBotName = "Bot do Dia";
constexpr int kStack = 2000;
constexpr int kHands = 15;
constexpr ConfigDto kBlinds = {25, 50};
constexpr int kXp = 50;
constexpr int kTopRows = 10;

/// Highest first.
constexpr DailyBandDto kBands[] = {{3500, 3000}, {2500, 1500}, {2000, 600}, {0, 200}};

struct StreakBonus {
    int days;
    int chips;
};
// Matched by the exact length of the streak: days 3, 7 and 14 pay, the days between and after them
// do not.
constexpr StreakBonus kStreakBonuses[] = {{3, 1000}, {7, 3000}, {14, 10'000}};

BotStyle StyleOf(int day) {
    constexpr BotStyle kStyles[] = {BotStyle::Rock,    BotStyle::Shark,   BotStyle::Maniac,
                                    BotStyle::Station, BotStyle::Trapper, BotStyle::Balanced};
    // The styles take turns by day number, so all players meet the same one: day 13 gives 13 % 6 =
    // 1, the Shark.
    return kStyles[day % Count(kStyles)];
}

}  // namespace

Daily::Daily(Server& server) : Feature(server) {
    Serve("get_daily", &Daily::View);
    Serve("start_daily", &Daily::Start);
}

DailyChallengeDto Daily::View(Account& caller) {
    const int today = Calendar::Day(Host.NowMs());
    const Attempt& last = _attempts[caller];
    const ChallengeTable* table = ChallengeTable::FindFor(Host, caller, kId);
    const bool running = table && table->HasBegun();
    const bool finished = last.day == today;
    const Leaderboard board = BoardOf(today);

    // The streak shown survives while the last attempt was today or yesterday. After a longer gap
    // it reads 0, although the stored value changes only at the next Judge.
    DailyChallengeDto view{.dayKey = today,
                           .status = finished ? "jogado" : "disponivel",
                           .available = !finished,
                           .nextInMs = Calendar::MsToNextDay(Host.NowMs()),
                           .startStack = kStack,
                           .hands = kHands,
                           .smallBlind = kBlinds.smallBlind,
                           .bigBlind = kBlinds.bigBlind,
                           .bot = {kBotName, NameOf(StyleOf(today))},
                           .today = {.played = running},
                           .streak = last.day >= today - 1 ? last.streak : 0,
                           .best = last.best,
                           .bands = {std::begin(kBands), std::end(kBands)},
                           .top = board.Top(kTopRows, caller.id),
                           .me = board.Own(caller.id)};
    // An unfinished match overrides the status, so the player is invited back to it.
    if (running) view.status = "voltar";
    // The board holds only today's attempts, so an own row means that the score and prize in last
    // are today's.
    if (view.me) view.today = {true, true, last.score, last.prize, view.me->rank};
    return view;
}

QuickJoinDto Daily::Start(Account& caller) {
    // Looked up before the day is checked, so a match still open from yesterday is resumed first.
    // Its Judge holds the day it was started, and the result counts for that day even after
    // midnight.
    if (const ChallengeTable* table = ChallengeTable::FindFor(Host, caller, kId)) return {table->Id};
    const int today = Calendar::Day(Host.NowMs());
    if (_attempts[caller].day == today) throw Refusal("você já jogou o desafio de hoje", 409);
    const ChallengeRules rules{
        .Id = kId,
        .Kind = "daily",
        .Title = "Desafio diário",
        .Opponent = kBotName,
        .Style = StyleOf(today),
        .Stack = kStack,
        .Blinds = kBlinds,
        .MaxHands = kHands,
        .Judge = [this, today](Account& player, const ChallengeScore& score) { return Judge(player, score, today); }};
    return {Host.Matches.Open<ChallengeTable>(caller.id, rules).Id};
}

ChallengeResultDto Daily::Judge(Account& player, const ChallengeScore& score, int day) {
    // Walking away is never better than folding the hands that were left.
    const int forfeit = score.Abandoned ? (kHands - score.Hands) * kBlinds.bigBlind : 0;
    Attempt& attempt = _attempts[player];
    // Needs the previous day, so it comes before the day is overwritten. An attempt on the very
    // next day extends the streak; any other restarts it at 1.
    attempt.streak = attempt.day == day - 1 ? attempt.streak + 1 : 1;
    attempt.day = day;
    attempt.finishedMs = Host.NowMs();
    // Leaving after 10 of 15 hands with 2100 chips costs 5 * 50 = 250 and scores 1850. The floor
    // of 0 matters below, where the last band starts at 0 and so matches whatever is left.
    attempt.score = std::max(0, score.Stack - forfeit);
    attempt.best = std::max(attempt.best, attempt.score);
    // The bands run from high to low and the first one reached pays: 2600 misses 3500, reaches
    // 2500 and earns 1500.
    attempt.prize =
        std::ranges::find_if(kBands, [&](const auto& band) { return attempt.score >= band.minScore; })->prize;

    const StreakBonus* bonus = FindBy(kStreakBonuses, &StreakBonus::days, attempt.streak);
    // The rank is read after the attempt is stored, so the board already includes this score.
    const ChallengeResultDto result{.score = attempt.score,
                                    .prize = attempt.prize,
                                    .xp = kXp,
                                    .rank = BoardOf(day).Own(player.id).value_or(RankEntryDto{}).rank,
                                    .streak = attempt.streak,
                                    .streakBonus = bonus ? bonus->chips : 0};
    player.Credit(result.prize + result.streakBonus);
    player.xp += result.xp;
    // The album asks for a gain: ending with exactly the starting 2000 is not enough.
    if (result.score > kStack) Host.Get<Album>().Give(player, "daily_win");
    return result;
}

Leaderboard Daily::BoardOf(int day) {
    Leaderboard board;
    for (const auto& [userId, attempt] : _attempts.All()) {
        // Attempts from other days are left out. A player's next attempt replaces the old one, so
        // the board of a past day shrinks as people play again.
        if (attempt.day == day) board.Add(Host.Accounts.Get(userId), attempt.score, attempt.finishedMs);
    }
    return board;
}

}  // namespace Devaze::DevServer
