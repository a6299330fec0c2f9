#pragma once

#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/SocialRecords.h"

namespace Devaze::DevServer {

struct Club {
    std::string id;
    std::string name;
    std::vector<std::string> members;  ///< the oldest first, who is the owner
};
BOOST_DESCRIBE_STRUCT(Club, (), (id, name, members))

/// Clubs, ranked by their members' season points. A club ends with its last member.
class Clubs final : public Feature {
public:
    static constexpr int kCreateCost = 5000;
    static constexpr int kMaxMembers = 20;
    /// For each member of the champion club who has enough points.
    static constexpr int kPrize = 20'000;

    explicit Clubs(Server& server);

private:
    struct ClubRequest {
        std::string id;
        std::string name;
        BOOST_DESCRIBE_CLASS(ClubRequest, (), (id, name), (), ())
    };

    ClubsDto View(Account& caller);
    std::vector<ClubSummaryDto> Standings() const;
    std::vector<ClubMemberDto> MembersOf(const Club& club, const Account& viewer) const;

    ClubResultDto Create(Account& caller, const ClubRequest& request);
    ClubResultDto Join(Account& caller, const ClubRequest& request);
    ClubResultDto Leave(Account& caller);
    /// Without an error it is a success.
    ClubResultDto Result(Account& caller, const std::string& error = {});

    Club* ClubOf(const Account& player);
    void Remove(const Account& player);
    void PayChampions();

    Saved<std::vector<Club>> _clubs{Host.State, "clubs"};
};

}  // namespace Devaze::DevServer
