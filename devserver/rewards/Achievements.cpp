#include "devserver/rewards/Achievements.h"

#include <algorithm>

#include "devserver/player/Items.h"
#include "devserver/player/Rewards.h"
#include "devserver/poker/rules/Cards.h"

namespace Devaze::DevServer {
namespace {

/// What a goal counts.
struct Deed {
    bool WholeMatch;
    bool (*Is)(const Outcome&);
};

constexpr Deed kHand{false, [](const Outcome&) { return true; }};
constexpr Deed kWonHand{false, [](const Outcome& hand) { return hand.Won; }};
constexpr Deed kFullHouse{false, [](const Outcome& hand) { return hand.HandCategory >= HandEvaluator::FullHouse; }};
constexpr Deed kWonBlackjack{false, [](const Outcome& hand) { return hand.Won && hand.Played == Game::Blackjack; }};
constexpr Deed kWonTournament{true, [](const Outcome& match) { return match.Won && match.Tournament; }};
constexpr Deed kWonTruco{true, [](const Outcome& match) { return match.Won && match.Played == Game::Truco; }};
constexpr Deed kWonCoringa{true, [](const Outcome& match) { return match.Won && match.Played == Game::Coringa; }};

struct Goal {
    const char* Id;
    const char* Title;
    const char* Description;
    Deed Counts;
    int Target;
    int Chips;
    int Xp;
    /// The app can name only a title among the rewards; the description tells of any other item.
    std::string_view ItemKind = {};
};

constexpr Goal kGoals[] = {
    {"hands_10", "Aquecimento", "Jogue 10 mãos", kHand, 10, 500, 50},
    {"hands_100", "Frequentador", "Jogue 100 mãos", kHand, 100, 2000, 150},
    {"hands_1000", "Dono da cadeira", "Jogue 1.000 mãos e leve a Moldura Safira", kHand, 1000, 15'000, 500, "frame"},
    {"wins_1", "Primeira vitória", "Vença uma mão", kWonHand, 1, 300, 0},
    {"wins_250", "Tubarão", "Vença 250 mãos", kWonHand, 250, 10'000, 400, "title"},
    {"full_house", "Casa cheia", "Mostre um full house ou melhor", kFullHouse, 1, 1000, 50},
    {"blackjack_25", "Terror da banca", "Vença 25 rodadas de blackjack", kWonBlackjack, 25, 2500, 100},
    {"tournaments_1", "Campeão", "Vença um torneio", kWonTournament, 1, 2000, 100},
    {"tournaments_10", "Estante cheia", "Vença 10 torneios e leve o Verso Preto", kWonTournament, 10, 20'000, 500,
     "cardback"},
    {"truco_5", "Bom de grito", "Vença 5 partidas de truco", kWonTruco, 5, 2500, 100},
    {"coringa_5", "Mão vazia", "Vença 5 partidas de Coringa", kWonCoringa, 5, 2500, 100},
};

const Item* ItemOf(const Goal& goal) {
    return FindReward(goal.ItemKind, "achievement", 0);
}

AchievementRewardDto RewardOf(const Goal& goal) {
    AchievementRewardDto reward{goal.Chips, goal.Xp};
    if (goal.ItemKind == "title") reward.item = {"title", std::string(ItemOf(goal)->Id)};
    return reward;
}

}  // namespace

Achievements::Achievements(Server& server) : Feature(server) {
    Serve("get_achievements", &Achievements::View);
    Serve("see_achievements", &Achievements::See);
    Serve("claim_achievement", &Achievements::Claim);
    Hear(Host.HandFinished, [this](Account& player, const Outcome& hand) { Advance(player, hand, false); });
    Hear(Host.MatchFinished, [this](Account& player, const Outcome& match) { Advance(player, match, true); });
    Hear(Host.Get<Rewards>().Counting,
         [this](Account& player, RewardsDto& summary) { summary.achievementsNew = View(player).newCount; });
}

void Achievements::Advance(const Account& player, const Outcome& outcome, bool wholeMatch) {
    for (const Goal& goal : kGoals) {
        if (goal.Counts.WholeMatch != wholeMatch || !goal.Counts.Is(outcome)) continue;
        int& progress = _standings[player][goal.Id].progress;
        progress = std::min(progress + 1, goal.Target);
    }
}

AchievementsDto Achievements::View(Account& player) {
    AchievementsDto view{.chips = player.chips, .total = Count(kGoals)};
    for (const Goal& goal : kGoals) {
        const Standing& standing = _standings[player][goal.Id];
        const bool ready = standing.progress >= goal.Target && !standing.claimed;
        const char* status = ready ? "ready" : standing.claimed ? "claimed" : "locked";
        const bool isNew = ready && !standing.seen;
        view.list.push_back(
            {goal.Id, goal.Title, goal.Description, goal.Target, standing.progress, RewardOf(goal), status, isNew});
        view.ready += ready;
        view.claimed += standing.claimed;
        view.newCount += isNew;
    }
    return view;
}

AchievementsDto Achievements::See(Account& caller) {
    for (const Goal& goal : kGoals) {
        Standing& standing = _standings[caller][goal.Id];
        standing.seen = standing.progress >= goal.Target;
    }
    return View(caller);
}

AchievementClaimDto Achievements::Claim(Account& caller, const ClaimRequest& request) {
    AchievementClaimDto reply;
    for (const Goal& goal : kGoals) {
        Standing& standing = _standings[caller][goal.Id];
        if (standing.claimed || standing.progress < goal.Target || (!request.all && request.id != goal.Id)) continue;
        standing.claimed = true;
        reply.ok = true;
        reply.granted += goal.Chips;
        reply.xp += goal.Xp;
        if (const Item* item = ItemOf(goal)) Host.Get<Items>().Grant(caller, item->Kind, item->Id);
    }
    if (!reply.ok) reply.error = "Não há conquista pronta para resgatar.";
    caller.Credit(reply.granted);
    caller.xp += reply.xp;
    reply.achievements = View(caller);
    return reply;
}

}  // namespace Devaze::DevServer
