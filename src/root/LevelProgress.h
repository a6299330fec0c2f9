#pragma once

#include "net/records/ProfileRecords.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// How far the player has come towards the next level, from 0 to 1.
inline float LevelProgress(const ProfileDto& profile) {
    const int64_t earned = int64_t{profile.xp} - profile.xpFloor;
    const int64_t needed = std::max<int64_t>(int64_t{profile.xpNext} - profile.xpFloor, 1);
    return Clamp01(static_cast<float>(earned) / static_cast<float>(needed));
}

}  // namespace Devaze::Game
