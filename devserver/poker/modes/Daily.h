#pragma once

#include <cstdint>

#include "devserver/Feature.h"
#include "devserver/core/Leaderboard.h"
#include "devserver/poker/tables/ChallengeTable.h"
#include "net/records/ChallengeRecords.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// The daily challenge: one try a day against the day's bot, scored by the chips that are left.
class Daily final : public Feature {
public:
    explicit Daily(Server& server);

private:
    /// The player's last challenge.
    struct Attempt {
        int day = 0;
        int score = 0;
        int prize = 0;
        int64_t finishedMs = 0;
        int streak = 0;
        int best = 0;
        BOOST_DESCRIBE_CLASS(Attempt, (), (day, score, prize, finishedMs, streak, best), (), ())
    };

    DailyChallengeDto View(Account& caller);
    QuickJoinDto Start(Account& caller);
    ChallengeResultDto Judge(Account& player, const ChallengeScore& score, int day);
    Leaderboard BoardOf(int day);

    PerAccount<Attempt> _attempts{Host, "dailyChallenge"};
};

}  // namespace Devaze::DevServer
