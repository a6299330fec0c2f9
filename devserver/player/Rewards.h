#pragma once

#include <cstdint>

#include "devserver/Feature.h"
#include "net/records/RewardRecords.h"

namespace Devaze::DevServer {

struct Claims {
    int lastDay = 0;  ///< of the last daily bonus
    int streak = 0;
    int bestStreak = 0;
    int forgivenDay = 0;  ///< of the last claim that a missed day was forgiven for
    int64_t nextRescueMs = 0;
};
BOOST_DESCRIBE_STRUCT(Claims, (), (lastDay, streak, bestStreak, forgivenDay, nextRescueMs))

/// The daily bonus, whose streak survives one missed day a week; the rescue chips; and the summary of all that waits
/// to be claimed.
class Rewards final : public Feature {
public:
    explicit Rewards(Server& server);

    RewardsDto Summary(Account& player);

    /// Raised for every summary: missions, the pass and the achievements write their counts into it.
    Event<Account&, RewardsDto&> Counting;
    /// With the streak that the claim has reached.
    Event<Account&, int> DailyClaimed;

private:
    DailyDto Daily(const Account& player);
    RescueDto Rescue(const Account& player);
    ClaimResultDto ClaimDaily(Account& caller);
    ClaimResultDto ClaimRescue(Account& caller);

    PerAccount<Claims> _claims{Host, "claims"};
};

}  // namespace Devaze::DevServer
