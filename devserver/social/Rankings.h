#pragma once

#include <string>
#include <vector>

#include "devserver/Feature.h"
#include "net/records/RankingRecords.h"

namespace Devaze::DevServer {

/// The boards of chips, experience and season points. A season is a calendar month: every game earns points in it,
/// and at its end the best are paid and the points start over.
class Rankings final : public Feature {
public:
    /// The fewest points that win a prize.
    static constexpr int kMinPoints = 100;
    static constexpr int kAvatarPoints = 500;
    static constexpr int kPrizes[] = {100'000, 50'000, 25'000};

    explicit Rankings(Server& server);

    int SeasonPoints(const Account& player) { return _points[player]; }
    void AddPoints(const Account& player, int points);

    /// Raised while the season's points still stand.
    Event<> SeasonEnding;

private:
    struct BoardRequest {
        std::string board;
        int limit = 10;
        BOOST_DESCRIBE_CLASS(BoardRequest, (), (board, limit), (), ())
    };

    RankingDto View(Account& caller, const BoardRequest& request);
    /// Everyone who has played, best first.
    std::vector<RankEntryDto> Standings(const std::string& board);
    int ScoreOn(const std::string& board, const Account& player);
    SeasonInfoDto Season(const Account& player);
    void EndSeason();

    PerAccount<int> _points{Host, "seasonPoints"};
    Saved<int64_t> _seasonEndMs{Host.State, "seasonEndMs"};
};

}  // namespace Devaze::DevServer
