/*
 * Plain records for a leaderboard, the player's own entry and the season it belongs to. `me` is
 * held apart from `entries`, so the player's rank can be shown without searching the list.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Devaze::Net {

struct RankEntryDto {
    int rank = 0;
    std::string userId;
    std::string name;
    int avatar = 0;
    std::string frame;
    std::string title;
    int score = 0;
    bool isMe = false;
};

struct SeasonInfoDto {
    std::string label;
    int64_t endsInMs = 0;
    int minPoints = 0;
    std::vector<int> prizes;
    int avatar = 0;        ///< the season's prize
    // Compare with `myPoints`: at 800 of 1000, 200 points are still to go.
    int avatarPoints = 0;  ///< points that unlock it
    int myPoints = 0;
};

struct RankingDto {
    std::string board;
    std::vector<RankEntryDto> entries;
    bool hasMe = false;
    RankEntryDto me;  ///< counts only with `hasMe`
    SeasonInfoDto season;
};

}  // namespace Devaze::Net
