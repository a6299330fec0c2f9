#pragma once

#include <cstdint>

#include "devserver/Feature.h"
#include "devserver/core/Leaderboard.h"
#include "net/records/ChallengeRecords.h"
#include "net/records/LobbyRecords.h"

namespace Devaze::DevServer {

/// The day's one free tournament, and the week's ranking of the paid ones that is shown beside it.
class Freeroll final : public Feature {
public:
    static constexpr const char* kId = "freeroll";

    explicit Freeroll(Server& server);

    /// For "quick_join".
    QuickJoinDto Join(const Account& caller);

private:
    class Table;

    struct Points {
        int points = 0;
        int64_t reachedMs = 0;
        BOOST_DESCRIBE_CLASS(Points, (), (points, reachedMs), (), ())
    };

    FreerollDto View(Account& caller);
    bool UsedToday(const Account& player);
    void CheckUnused(const Account& player);

    WeeklyDto WeekView(const Account& caller);
    Leaderboard WeekBoard();
    void Score(const Account& player, const Outcome& outcome);
    /// Once the week has turned, pays its winners and starts the points afresh.
    void CloseWeek();

    PerAccount<int> _usedOnDay{Host, "freeroll"};
    PerAccount<Points> _points{Host, "weeklyPoints"};
    Saved<int> _week{Host.State, "weeklyWeek"};
};

}  // namespace Devaze::DevServer
