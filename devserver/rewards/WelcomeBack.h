#pragma once

#include "devserver/Feature.h"
#include "net/records/RewardRecords.h"

namespace Devaze::DevServer {

/// A gift for whoever comes back after a week or more. It waits until it is claimed.
class WelcomeBack final : public Feature {
public:
    static constexpr int kDaysAway = 7;

    explicit WelcomeBack(Server& server);

private:
    WelcomeBackDto View(Account& caller);
    WelcomeClaimDto Claim(Account& caller);

    /// Of the absence that earned the waiting gift; 0 without one.
    PerAccount<int> _daysAway{Host, "welcomeBack"};
};

}  // namespace Devaze::DevServer
