#pragma once

#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/VideoPokerRecords.h"

namespace Devaze::DevServer {

/// Jacks or better. Each player has a machine of their own, which keeps an undrawn hand until they come back.
class VideoPoker final : public Feature {
public:
    explicit VideoPoker(Server& server);

    /// For tests: the top of the pack for every hand, as "Ah Kd …": the five that are dealt, then those that are drawn.
    std::string FixedCards;

private:
    struct Machine {
        std::string phase = "betting";
        /// The hand, then the five cards that a draw takes from.
        std::vector<std::string> cards;
        int coins = 5;
        int denom = 10;
        BOOST_DESCRIBE_CLASS(Machine, (), (phase, cards, coins, denom), (), ())
    };
    struct DealRequest {
        int coins = 0;
        int denom = 0;
        BOOST_DESCRIBE_CLASS(DealRequest, (), (coins, denom), (), ())
    };
    struct DrawRequest {
        std::vector<bool> holds;
        BOOST_DESCRIBE_CLASS(DrawRequest, (), (holds), (), ())
    };

    VpReplyDto Deal(Account& caller, const DealRequest& request);
    VpReplyDto Draw(Account& caller, const DrawRequest& request);
    /// With an error it is a refusal.
    VpReplyDto Reply(const Account& player, const std::string& error = {});

    PerAccount<Machine> _machines{Host, "videoPoker"};
};

}  // namespace Devaze::DevServer
