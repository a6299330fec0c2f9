#pragma once

#include <string>

#include "devserver/Feature.h"
#include "net/records/RewardRecords.h"

namespace Devaze::DevServer {

struct Referral {
    std::string code;
    int friends = 0;        ///< who used the code and then played
    std::string invitedBy;  ///< a user id
    bool counted = false;   ///< among the inviter's friends
};
BOOST_DESCRIBE_STRUCT(Referral, (), (code, friends, invitedBy, counted))

struct RedeemReferralRequest {
    std::string code;
};
BOOST_DESCRIBE_STRUCT(RedeemReferralRequest, (), (code))

/// Each player's code. Whoever uses one gets chips at once; its owner is paid when that friend has played a hand.
class Referrals final : public Feature {
public:
    static constexpr int kWelcomeChips = 2000;
    static constexpr int kChipsPerFriend = 3000;

    explicit Referrals(Server& server);

    /// Made on first use. It is the player's friend code too.
    const std::string& CodeOf(const Account& player);
    /// Ignores case and surrounding space. Null for an unknown code.
    Account* FindByCode(std::string_view code);

private:
    ReferralDto View(Account& caller);
    ReferralRedeemDto Redeem(Account& caller, const RedeemReferralRequest& request);
    void RewardInviter(const Account& player);

    PerAccount<Referral> _referrals{Host, "referrals"};
};

}  // namespace Devaze::DevServer
