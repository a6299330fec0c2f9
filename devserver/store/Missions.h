#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/ProgressRecords.h"

namespace Devaze::DevServer {

struct MissionProgress {
    int period = 0;  ///< the day or week that the rest belongs to
    int count = 0;
    bool claimed = false;
};
BOOST_DESCRIBE_STRUCT(MissionProgress, (), (period, count, claimed))

struct MissionRequest {
    std::string id;
};
BOOST_DESCRIBE_STRUCT(MissionRequest, (), (id))

/// Three missions a day and three a week, which every game counts towards.
class Missions final : public Feature {
public:
    explicit Missions(Server& server);

    MissionsDto View(Account& player);

private:
    struct Mission;
    static const std::vector<Mission> kMissions;

    /// Starts afresh when the mission's day or week has turned.
    MissionProgress& ProgressOf(const Account& player, const Mission& mission);
    MissionClaimDto Claim(Account& caller, const MissionRequest& request);

    PerAccount<std::map<std::string, MissionProgress>> _progress{Host, "missions"};
};

}  // namespace Devaze::DevServer
