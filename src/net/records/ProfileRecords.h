#pragma once

#include <string>

namespace Devaze::Net {

struct StatsDto {
    int handsPlayed = 0;
    int handsWon = 0;
    int biggestPot = 0;
    int bestHand = 0;  ///< a hand category
};

struct ProfileDto {
    std::string name;
    std::string username;
    int avatar = 0;
    std::string frame;
    std::string title;
    int level = 0;
    int xp = 0;
    int xpFloor = 0;  ///< where this level starts
    int xpNext = 0;   ///< where the next starts
    StatsDto stats;
};

struct ProfileResultDto {
    bool ok = false;
    std::string error;
    ProfileDto profile;
};

}  // namespace Devaze::Net
