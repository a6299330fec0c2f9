#pragma once

#include <cstdint>
#include <string>

#include "devserver/Feature.h"
#include "net/records/AccountRecords.h"

namespace Devaze::DevServer {

/// What a player has asked to be held to. A limit of 0 is none.
struct Restraints {
    int limitCents = 0;
    int pendingLimitCents = 0;
    int64_t pendingAtMs = 0;  ///< 0 while no change is pending
    int64_t pausedUntilMs = 0;
};
BOOST_DESCRIBE_STRUCT(Restraints, (), (limitCents, pendingLimitCents, pendingAtMs, pausedUntilMs))

struct SpendLimitRequest {
    int limitCents = -1;
};
BOOST_DESCRIBE_STRUCT(SpendLimitRequest, (), (limitCents))

struct PauseRequest {
    int days = 0;
    std::string confirm;
};
BOOST_DESCRIBE_STRUCT(PauseRequest, (), (days, confirm))

/// The monthly spending limit, which tightens at once and loosens after a week, and the voluntary pause, which keeps
/// the player out of every game and can only grow longer.
class ResponsibleGaming final : public Feature {
public:
    explicit ResponsibleGaming(Server& server);

    /// What is in force now.
    RgDto View(Account& player);
    bool IsPaused(const Account& player);

private:
    /// With a change whose wait is over applied.
    Restraints& Current(const Account& player);
    RgResultDto SetLimit(Account& caller, const SpendLimitRequest& request);
    RgResultDto Pause(Account& caller, const PauseRequest& request);

    PerAccount<Restraints> _restraints{Host, "restraints"};
};

}  // namespace Devaze::DevServer
