/*
 * Keeps rows sorted as they are added, so reading never sorts. Add finds the place for a new row,
 * while Top and Own go through EntryAt, which works out the rank and the viewer's mark on a copy
 * because both depend on who asks and when.
 */
#include "devserver/core/Leaderboard.h"

#include <algorithm>

namespace Devaze::DevServer {

void Leaderboard::Add(const Account& player, int score, int64_t reachedMs) {
    // Rows of 50 reached at 10 and 20 put a 50 reached at 15 between them. An exact tie in score
    // and time goes behind the earlier row.
    const auto firstBehind = std::ranges::find_if(_rows, [&](const Row& row) {
        return row.entry.score < score || (row.entry.score == score && row.reachedMs > reachedMs);
    });
    _rows.insert(firstBehind,
                 {{0, player.id, player.name, player.avatar, player.frame, player.title, score}, reachedMs});
}

std::vector<RankEntryDto> Leaderboard::Top(int count, const std::string& viewerId) const {
    std::vector<RankEntryDto> top;
    for (int index = 0; index < std::min(count, Count(_rows)); ++index) top.push_back(EntryAt(index, viewerId));
    return top;
}

std::optional<RankEntryDto> Leaderboard::Own(const std::string& userId) const {
    for (int index = 0; index < Count(_rows); ++index) {
        if (_rows[index].entry.userId == userId) return EntryAt(index, userId);
    }
    return std::nullopt;
}

RankEntryDto Leaderboard::EntryAt(int index, const std::string& viewerId) const {
    RankEntryDto entry = _rows[index].entry;
    entry.rank = index + 1;
    entry.isMe = entry.userId == viewerId;
    return entry;
}

}  // namespace Devaze::DevServer
