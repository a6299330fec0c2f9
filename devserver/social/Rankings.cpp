/*
 * Collects season points from finished hands and matches, builds the ranked boards and closes the
 * season when its time is up. `AddPoints` also hands out the season avatar, while `Standings`
 * serves both the players' view and the payout. The end of the season is stored, and each tick
 * compares it with the clock; `EndSeason` then pays, clears the points and sets the next end.
 */
#include "devserver/social/Rankings.h"

#include <algorithm>
#include <chrono>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "net/records/MessageRecords.h"

namespace Devaze::DevServer {
namespace {

constexpr int kHandPoints = 1, kWonHandPoints = 3;
constexpr int kMatchPoints = 5, kWonMatchPoints = 20;
constexpr int kSeasonAvatar = 18;
constexpr int kAvatarNotice = 101, kResultNotice = 102;

constexpr const char* kMonths[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

std::chrono::year_month_day DateAt(int64_t ms) {
    return std::chrono::sys_days(std::chrono::days(Calendar::Day(ms)));
}

// Gives the first moment of the next month, whatever the length of this one, so the end itself no
// longer belongs to the season.
int64_t EndOfMonth(int64_t ms) {
    const auto date = DateAt(ms);
    const std::chrono::sys_days lastDay = date.year() / date.month() / std::chrono::last;
    return Calendar::StartOfDay(static_cast<int>(lastDay.time_since_epoch().count()) + 1);
}

// One millisecond before the end still lies in the season's month: an end at the start of June
// gives "Maio". The other subtraction turns months 1 to 12 into indexes 0 to 11.
std::string SeasonLabel(int64_t endMs) {
    return kMonths[static_cast<unsigned>(DateAt(endMs - 1).month()) - 1];
}

}  // namespace

Rankings::Rankings(Server& server) : Feature(server) {
    // Zero means that no season has begun. An end that is already stored stays, even if it has
    // passed, and the next tick closes that season.
    if (*_seasonEndMs == 0) *_seasonEndMs = EndOfMonth(Host.NowMs());
    Serve("get_ranking", &Rankings::View);
    Hear(Host.HandFinished,
         [this](Account& player, const Outcome& hand) { AddPoints(player, hand.Won ? kWonHandPoints : kHandPoints); });
    Hear(Host.MatchFinished, [this](Account& player, const Outcome& match) {
        AddPoints(player, match.Won ? kWonMatchPoints : kMatchPoints);
    });
    Hear(Host.Ticked, [this] {
        if (Host.NowMs() >= *_seasonEndMs) EndSeason();
    });
}

void Rankings::AddPoints(const Account& player, int points) {
    _points[player] += points;
    Items& items = Host.Get<Items>();
    const std::string avatar = std::to_string(kSeasonAvatar);
    // Tested on every gain, not just on crossing the threshold; ownership is what prevents a
    // second grant and notice.
    if (_points[player] < kAvatarPoints || items.Owns(player, "avatar", avatar)) return;
    items.Grant(player, "avatar", avatar);
    Notify(player.id, kAvatarNotice, NoticeDto{.avatar = kSeasonAvatar});
}

RankingDto Rankings::View(Account& caller, const BoardRequest& request) {
    RankingDto view{.board = request.board, .season = Season(caller)};
    for (RankEntryDto& entry : Standings(request.board)) {
        entry.isMe = entry.userId == caller.id;
        // The limit only shortens the list. The caller's own entry is still found further down and
        // goes into `me`.
        if (entry.rank <= request.limit) view.entries.push_back(entry);
        if (!entry.isMe) continue;
        view.hasMe = true;
        view.me = entry;
    }
    return view;
}

std::vector<RankEntryDto> Rankings::Standings(const std::string& board) {
    std::vector<RankEntryDto> entries;
    for (const auto& [userId, player] : Host.Accounts.All()) {
        const int score = ScoreOn(board, player);
        if (score > 0) entries.push_back({0, userId, player.name, player.avatar, player.frame, player.title, score});
    }
    // Equal scores keep the order of the accounts and still get different ranks: 300, 200 and 200
    // points become ranks 1, 2 and 3.
    std::ranges::stable_sort(entries, std::greater(), &RankEntryDto::score);
    for (int i = 0; i < Count(entries); ++i) entries[i].rank = i + 1;
    return entries;
}

int Rankings::ScoreOn(const std::string& board, const Account& player) {
    if (board == "season") return SeasonPoints(player);
    if (board == "xp") return player.xp;
    // `Standings` drops scores of zero, so chips alone put nobody on the board without experience.
    if (board == "chips") return player.xp > 0 ? player.chips : 0;
    throw Refusal("ranking desconhecido");
}

SeasonInfoDto Rankings::Season(const Account& player) {
    return {.label = SeasonLabel(*_seasonEndMs),
            .endsInMs = *_seasonEndMs - Host.NowMs(),
            .minPoints = kMinPoints,
            .prizes = {std::begin(kPrizes), std::end(kPrizes)},
            .avatar = kSeasonAvatar,
            .avatarPoints = kAvatarPoints,
            .myPoints = SeasonPoints(player)};
}

// The order matters: listeners and prizes need the old points, and the notices need the old end
// for their label. The next end is reckoned from now, so a gap of several months closes one
// season, not several.
void Rankings::EndSeason() {
    SeasonEnding.Raise();
    for (const RankEntryDto& entry : Standings("season")) {
        const int* prize = ItemAt(kPrizes, entry.rank - 1);
        // Entries run from best to worst, so the first one without a prize or below the minimum
        // ends the payout. With 400, 250 and 90 points, the first two get 100,000 and 50,000 chips
        // and the third gets nothing.
        if (!prize || entry.score < kMinPoints) break;
        Host.Accounts.Get(entry.userId).Credit(*prize);
        Notify(entry.userId, kResultNotice,
               NoticeDto{.chips = *prize, .rank = entry.rank, .season = SeasonLabel(*_seasonEndMs)});
    }
    _points.All().clear();
    *_seasonEndMs = EndOfMonth(Host.NowMs());
}

}  // namespace Devaze::DevServer
