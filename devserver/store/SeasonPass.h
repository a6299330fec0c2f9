#pragma once

#include <map>
#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/ProgressRecords.h"

namespace Devaze::DevServer {

struct PassHolding {
    bool premium = false;
    std::map<std::string, std::vector<int>> claimed;  ///< levels by track
};
BOOST_DESCRIBE_STRUCT(PassHolding, (), (premium, claimed))

struct PassRequest {
    std::string track;
    int level = 0;
    bool all = false;
};
BOOST_DESCRIBE_STRUCT(PassRequest, (), (track, level, all))

/// A prize for each of the player's first thirty levels, and a larger one for those who buy the premium pass.
/// Its one season never ends.
class SeasonPass final : public Feature {
public:
    explicit SeasonPass(Server& server);

    PassDto View(Account& player);
    bool IsPremium(const Account& player) { return _holdings[player].premium; }
    void UnlockPremium(const Account& player) { _holdings[player].premium = true; }

private:
    std::string StateOf(const Account& player, const std::string& track, int level);
    PassClaimDto Claim(Account& caller, const PassRequest& request);

    PerAccount<PassHolding> _holdings{Host, "pass"};
};

}  // namespace Devaze::DevServer
