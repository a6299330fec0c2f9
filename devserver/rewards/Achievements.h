#pragma once

#include <map>
#include <string>

#include "devserver/Feature.h"
#include "net/records/ProgressRecords.h"

namespace Devaze::DevServer {

/// Goals that are reached once by playing, each with a reward to claim.
class Achievements final : public Feature {
public:
    explicit Achievements(Server& server);

private:
    struct Standing {
        int progress = 0;
        bool seen = false;  ///< since it was reached
        bool claimed = false;
        BOOST_DESCRIBE_CLASS(Standing, (), (progress, seen, claimed), (), ())
    };
    struct ClaimRequest {
        std::string id;
        bool all = false;
        BOOST_DESCRIBE_CLASS(ClaimRequest, (), (id, all), (), ())
    };

    void Advance(const Account& player, const Outcome& outcome, bool wholeMatch);
    AchievementsDto View(Account& player);
    AchievementsDto See(Account& caller);
    AchievementClaimDto Claim(Account& caller, const ClaimRequest& request);

    PerAccount<std::map<std::string, Standing>> _standings{Host, "achievements"};
};

}  // namespace Devaze::DevServer
