#pragma once

#include <string>

#include "devserver/Feature.h"
#include "net/records/ProfileRecords.h"

namespace Devaze::DevServer {

/// The level that some experience has reached.
struct Level {
    int Number = 1;
    int XpFloor = 0;
    int XpNext = 0;
};

Level LevelOf(int xp);

/// Whether a player or a club may bear that name.
bool IsFitName(const std::string& name);
inline constexpr const char* kUnfitName = "O nome precisa ter de 3 a 16 caracteres, sem < nem >.";

struct ProfileRequest {
    std::string name;
    int avatar = 0;
};
BOOST_DESCRIBE_STRUCT(ProfileRequest, (), (name, avatar))

/// Each player's name and avatar, the experience that every game earns, and the statistics of their poker hands.
class Profiles final : public Feature {
public:
    explicit Profiles(Server& server);

    ProfileDto View(Account& player);
    /// `bestHand` is -1 until a hand has been shown.
    StatsDto& Stats(const Account& player);

private:
    ProfileResultDto Update(Account& caller, const ProfileRequest& request);
    void CountHand(Account& player, const Outcome& outcome);

    PerAccount<StatsDto> _stats{Host, "stats"};
};

}  // namespace Devaze::DevServer
