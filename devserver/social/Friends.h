#pragma once

#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "devserver/social/Requests.h"
#include "net/records/SocialRecords.h"

namespace Devaze::DevServer {

/// A request and, once accepted, the friendship. Two players share at most one.
struct Friendship {
    std::string from;
    std::string to;
    int64_t askedMs = 0;
    bool accepted = false;
};
BOOST_DESCRIBE_STRUCT(Friendship, (), (from, to, askedMs, accepted))

/// Friendships, and the way to the table at which a friend sits. A friend code is the player's referral code.
class Friends final : public Feature {
public:
    static constexpr FriendLimitsDto kLimits{.friends = 50, .incoming = 30, .outgoing = 20};

    explicit Friends(Server& server);

private:
    FriendsDto View(Account& player);
    std::optional<FriendWhereDto> Where(const std::string& userId) const;

    FriendChangeDto Request(Account& caller, const CodeRequest& request);
    FriendChangeDto Accept(Account& caller, const UserRequest& request);
    /// Declines, cancels or unfriends.
    FriendChangeDto Remove(Account& caller, const UserRequest& request);
    FriendChangeDto Refuse(Account& caller, const std::string& error);

    FriendJoinDto Join(Account& caller, const UserRequest& request);
    FriendWatchDto Watch(Account& caller, const UserRequest& request);
    /// Null unless they are friends and the other is playing.
    const Match* TableOfFriend(const Account& caller, const std::string& userId);

    Friendship* Between(const std::string& one, const std::string& other);
    bool Unlink(const std::string& one, const std::string& other);

    Saved<std::vector<Friendship>> _links{Host.State, "friendships"};
};

}  // namespace Devaze::DevServer
