/*
 * Keeps, per account, the ids that a player has blocked and the reports that they have made.
 * Requests change both through the private handlers, while other features can only ask about
 * blocks, read reports or listen to `Blocked`.
 */
#pragma once

#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "devserver/social/Requests.h"
#include "net/records/MessageRecords.h"
#include "net/records/SocialRecords.h"

namespace Devaze::DevServer {

struct PlayerReport {
    std::string userId;  ///< who is reported
    std::string reason;
    std::vector<ChatMsgDto> context;
    // Set by the server on arrival; together with `userId` it tells a repeat.
    int day = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerReport, (), (userId, reason, context, day))

/// Reports, which are only kept, and each player's block list. The app does the masking.
class Moderation final : public Feature {
public:
    explicit Moderation(Server& server);

    bool EitherBlocks(const Account& one, const Account& other);
    const std::vector<PlayerReport>& ReportsBy(const Account& player) { return _reports[player]; }

    /// Who blocked, and whom.
    Event<Account&, Account&> Blocked;

private:
    // Takes the report by value, as it sets the day on it and then moves it into the list.
    PlayerReportResultDto Report(Account& caller, PlayerReport report);
    BlockResultDto Block(Account& caller, const UserRequest& request);
    BlockResultDto Unblock(Account& caller, const UserRequest& request);
    BlockedListDto List(Account& caller);
    // Looks one way only: whether `other` is in the list of `player`.
    bool Blocks(const Account& player, const Account& other);

    PerAccount<std::vector<std::string>> _blocked{Host, "blocked"};
    PerAccount<std::vector<PlayerReport>> _reports{Host, "playerReports"};
};

}  // namespace Devaze::DevServer
