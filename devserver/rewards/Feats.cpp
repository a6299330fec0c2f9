#include "devserver/rewards/Feats.h"

#include <algorithm>

#include "devserver/poker/rules/Cards.h"

namespace Devaze::DevServer::Feats {
namespace {

using namespace HandEvaluator;

constexpr int kAce = 14;
constexpr int kBigPotBlinds = 100;

std::vector<std::string> Earned(std::initializer_list<std::pair<const char*, bool>> feats) {
    std::vector<std::string> ids;
    for (const auto& [id, done] : feats) {
        if (done) ids.emplace_back(id);
    }
    return ids;
}

bool HasRanks(const Cards& hole, int low, int high) {
    return Count(hole) == 2 && std::minmax({RankOf(hole[0]), RankOf(hole[1])}) == std::pair(low, high);
}

}  // namespace

std::vector<std::string> OfPokerHand(const HandRecordDto& hand) {
    const RecordPlayerDto* hero = FindBy(hand.players, &RecordPlayerDto::isHero, true);
    if (!hero || hand.folded) return {};
    const HandInfo best = Count(hand.board) == kBoardCards ? BestHand(hero->hole, hand.board) : HandInfo{};
    if (hero->won == 0) return Earned({{"cooler", best.category >= FullHouse}});

    const auto equals = [&](std::string_view cards) { return best.score == Evaluate(SplitCards(cards)).score; };
    const bool royal = equals("Ah Kh Qh Jh Th");
    return Earned({{"flush", best.category == Flush},
                   {"wheel", equals("Ah 2c 3d 4s 5h")},
                   {Count(hero->hole) > 2 ? "omaha_full" : "full_house", best.category == FullHouse},
                   {"quadra", best.category == Quads},
                   {royal ? "royal_flush" : "straight_flush", best.category == StraightFlush},
                   {"aces", HasRanks(hero->hole, kAce, kAce)},
                   {"win_72", HasRanks(hero->hole, 2, 7)},
                   {"bluff", best.category == HighCard && !hand.showdown},
                   {"big_pot", hero->won >= int64_t{kBigPotBlinds} * hand.bigBlind}});
}

std::vector<std::string> OfRound(const Outcome& round) {
    const bool paidThreeToTwo = round.Won && round.Paid == int64_t{round.Staked} * 5 / 2;
    return Earned({{"bj_natural", round.Played == Game::Blackjack && paidThreeToTwo}});
}

std::vector<std::string> OfMatch(const Outcome& match) {
    if (match.Played != Game::Holdem || !match.Tournament) return {};
    const bool free = match.Staked == 0;
    return Earned({{"sng_win", match.Won},
                   {"freeroll_top3", free && match.Place <= 3},
                   {"spin_x10", !free && match.Paid >= int64_t{10} * match.Staked}});
}

}  // namespace Devaze::DevServer::Feats
