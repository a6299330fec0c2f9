#pragma once

#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/HandRecords.h"

namespace Devaze::DevServer {

/// Each player's last poker hands, as they saw them. Only cash hands count towards the profit and the sessions: the
/// chips of a tournament or a challenge are not the wallet's.
class HandHistory final : public Feature {
public:
    static constexpr int kKeptHands = 30;

    explicit HandHistory(Server& server);

private:
    struct HandRequest {
        std::string id;
        BOOST_DESCRIBE_CLASS(HandRequest, (), (id), (), ())
    };

    void Keep(const Account& player, const HandRecordDto& hand);
    HandHistoryDto List(Account& caller);
    HandReplyDto Open(Account& caller, const HandRequest& request);

    /// The newest first.
    PerAccount<std::vector<HandRecordDto>> _hands{Host, "hands"};
};

}  // namespace Devaze::DevServer
