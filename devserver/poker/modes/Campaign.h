#pragma once

#include <map>
#include <string>

#include "devserver/Feature.h"
#include "devserver/poker/tables/ChallengeTable.h"
#include "net/records/ChallengeRecords.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// Ten bosses, each unlocked by beating the one before.
class Campaign final : public Feature {
public:
    explicit Campaign(Server& server);

private:
    struct Win {
        int stars = 0;
        BossBestDto best;
        BOOST_DESCRIBE_CLASS(Win, (), (stars, best), (), ())
    };
    struct Progress {
        std::map<std::string, Win> wins;  ///< by boss
        int rewinDay = 0;
        int rewins = 0;  ///< that were rewarded on that day
        BOOST_DESCRIBE_CLASS(Progress, (), (wins, rewinDay, rewins), (), ())
    };
    struct BossRequest {
        std::string boss;
        BOOST_DESCRIBE_CLASS(BossRequest, (), (boss), (), ())
    };

    CampaignDto View(Account& caller);
    QuickJoinDto Start(Account& caller, const BossRequest& request);
    ChallengeResultDto Judge(Account& player, const ChallengeScore& score, int index);
    /// With today's count of rematches.
    Progress& ProgressOf(const Account& player);

    PerAccount<Progress> _progress{Host, "campaign"};
};

}  // namespace Devaze::DevServer
