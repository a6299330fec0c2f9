/*
 * Works out the numbers of a tournament from its rules alone: prizes, waiting time, blinds and the
 * Spin's multiplier. Nothing is remembered between calls.
 */
#include "devserver/poker/tables/TournamentRules.h"

#include <algorithm>
#include <numeric>

namespace Devaze::DevServer {
namespace {

std::vector<int> PercentByPlace(const TournamentRules& rules) {
    if (rules.Spin || rules.Seats < 5) return {100};
    if (rules.Seats < 7 && rules.AddedPrize == 0) return {65, 35};
    return {50, 30, 20};
}

}  // namespace

std::vector<int> TournamentRules::Prizes(int pool) const {
    if (pool == 0) return {};
    std::vector<int> prizes = PercentByPlace(*this);
    // The product is taken in 64 bits so that a large pool cannot overflow.
    for (int& prize : prizes) prize = static_cast<int>(int64_t{pool} * prize / 100);
    // Rounding down leaves a rest, which goes to the winner: 101 at 65/35 gives 65 and 35, then 66
    // and 35.
    prizes.front() += pool - std::accumulate(prizes.begin(), prizes.end(), 0);
    return prizes;
}

int64_t TournamentRules::MsToNextStart(int64_t nowMs) const {
    const int64_t periodMs = ScheduleMinutes * int64_t{60'000};
    // Exactly on a start time this is a whole period, not 0.
    return periodMs == 0 ? 0 : periodMs - nowMs % periodMs;
}

ConfigDto BlindsAtLevel(int level) {
    constexpr int kSmallBlinds[] = {10, 15, 25, 50, 75, 100, 150, 200, 300, 500, 1000, 2000, 4000, 8000, 16'000};
    // Levels outside the table take its nearest end.
    const int small = kSmallBlinds[std::clamp(level, 1, Count(kSmallBlinds)) - 1];
    return {small, 2 * small};
}

int DrawSpinMultiplier(SeededRandom& dice) {
    constexpr struct {
        int multiplier;
        int perThousand;
    } kRareDraws[] = {{TournamentRules::kMaxSpinMultiplier, 1}, {25, 5}, {10, 25}, {5, 100}, {3, 250}};
    int roll = dice.Int(0, 1000);
    for (const auto& [multiplier, perThousand] : kRareDraws) {
        // Each entry takes its share off the roll: 10 becomes 9, then 4, then falls below 0 at the
        // third entry and draws 10. The entries cover 381 in 1000, and the rest draw 2.
        roll -= perThousand;
        if (roll < 0) return multiplier;
    }
    return 2;
}

}  // namespace Devaze::DevServer
