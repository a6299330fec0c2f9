/*
 * Runs a ladder of bosses: View shows it, Start opens a table against one of them, and Judge turns
 * the finished match into stars, prizes and progress. The table gets Judge as a callback bound to
 * the boss's index, so the rewards follow the boss that was started. Wins are stored by boss id,
 * and their number decides how far the ladder is open. Code that needs the daily count of
 * rematches must go through ProgressOf, which resets it when the day changes.
 */
#include "devserver/poker/modes/Campaign.h"

#include <algorithm>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "devserver/poker/modes/Bosses.h"
#include "devserver/rewards/Album.h"

namespace Devaze::DevServer {
namespace {

constexpr int kMaxHands = 40;
constexpr int kQuickHands = 25;
constexpr int kStarsPerBoss = 3;
constexpr int kRewinsPerDay = 3;
constexpr int kRewinXp = 20;

ConfigDto BlindsOf(const Boss& boss) {
    return {boss.SmallBlind, 2 * boss.SmallBlind};
}

int StackOf(const Boss& boss) {
    return 40 * BlindsOf(boss).bigBlind;
}

int XpFor(int index) {
    // From 100 for the first boss to 1000 for the tenth.
    return 100 * (index + 1);
}

const Item* TitleFor(int index) {
    // Rewards count the bosses from 1. There may be no such title, so callers check for null.
    return FindReward("title", "campaign", index + 1);
}

BossDto Introduce(int index) {
    const Boss& boss = kBosses[index];
    const Item* title = TitleFor(index);
    return {.id = boss.Id,
            .nome = boss.Name,
            .titulo = boss.Epithet,
            .historia = boss.Story,
            .jeito = boss.Manner,
            .nivel = std::to_string(index + 1),
            .estilo = NameOf(boss.Style),
            .pilha = StackOf(boss),
            .smallBlind = BlindsOf(boss).smallBlind,
            .bigBlind = BlindsOf(boss).bigBlind,
            .premioFichas = boss.Prize,
            .premioXp = XpFor(index),
            .premioTitulo = std::string(title ? title->Name : "")};
}

}  // namespace

Campaign::Campaign(Server& server) : Feature(server) {
    Serve("get_campaign", &Campaign::View);
    Serve("start_campaign_boss", &Campaign::Start);
}

Campaign::Progress& Campaign::ProgressOf(const Account& player) {
    Progress& progress = _progress[player];
    const int today = Calendar::Day(Host.NowMs());
    // The exchange stores today and hands back the day noted before. If they differ, the count
    // belongs to another day and starts again at zero.
    if (std::exchange(progress.rewinDay, today) != today) progress.rewins = 0;
    return progress;
}

CampaignDto Campaign::View(Account& caller) {
    const Progress& progress = ProgressOf(caller);
    // One more than the bosses beaten, up to the whole list: three wins open four bosses, and ten
    // wins still give ten.
    CampaignDto view{.unlocked = std::min(Count(progress.wins) + 1, Count(kBosses)),
                     .maxStars = kStarsPerBoss * Count(kBosses),
                     .maxHands = kMaxHands,
                     .rewinsLeft = kRewinsPerDay - progress.rewins};
    for (int index = 0; index < Count(kBosses); ++index) {
        BossDto& boss = view.bosses.emplace_back(Introduce(index));
        boss.status = index < view.unlocked ? "liberado" : "bloqueado";
        const auto win = progress.wins.find(boss.id);
        if (win == progress.wins.end()) continue;
        boss.status = "vencido";
        boss.stars = win->second.stars;
        boss.best = win->second.best;
        view.totalStars += boss.stars;
    }
    return view;
}

QuickJoinDto Campaign::Start(Account& caller, const BossRequest& request) {
    const Boss* boss = FindBy(kBosses, &Boss::Id, request.boss);
    if (!boss) throw Refusal("chefe desconhecido", 404);
    const int index = static_cast<int>(boss - kBosses);
    // With two wins the indexes 0 to 2 pass, so beaten bosses can be played again. Reading the
    // progress directly is enough here, since wins do not depend on the day.
    if (index > Count(_progress[caller].wins)) throw Refusal("derrote o chefe anterior", 403);

    // A player who already has a table against this boss is sent back to it instead of getting a
    // second one.
    if (const ChallengeTable* table = ChallengeTable::FindFor(Host, caller, boss->Id)) return {table->Id};
    const ChallengeRules rules{
        .Id = boss->Id,
        .Kind = "boss",
        .Title = "Chefe " + std::to_string(index + 1),
        .Opponent = boss->Name,
        .Style = boss->Style,
        .Stack = StackOf(*boss),
        .Blinds = BlindsOf(*boss),
        .MaxHands = kMaxHands,
        .Judge = [this, index](Account& player, const ChallengeScore& score) { return Judge(player, score, index); }};
    return {Host.Matches.Open<ChallengeTable>(caller.id, rules).Id};
}

ChallengeResultDto Campaign::Judge(Account& player, const ChallengeScore& score, int index) {
    if (!score.Victory) return {.score = score.Stack};
    const Boss& boss = kBosses[index];
    Progress& progress = ProgressOf(player);
    // One star for winning, one for ending above one and a half times the starting stack, one for
    // needing at most 25 hands. Against the first boss, who starts at 800, exactly 1200 chips is
    // not enough: 2 * 1200 > 3 * 800 fails.
    ChallengeResultDto result{.score = score.Stack,
                              .stars = 1 + (2 * score.Stack > 3 * StackOf(boss)) + (score.Hands <= kQuickHands),
                              .firstWin = !progress.wins.contains(boss.Id)};

    // Creates the entry on a first victory, so firstWin has to be read before this line.
    Win& win = progress.wins[boss.Id];
    win.stars = std::max(win.stars, result.stars);
    // More chips make a better record; with equal chips, fewer hands do.
    if (score.Stack > win.best.stack || (score.Stack == win.best.stack && score.Hands < win.best.hands)) {
        win.best = {score.Stack, score.Hands};
    }

    // The chips, the title and the full XP are paid once per boss. Later wins bring only 20 XP,
    // for three of them a day across all bosses.
    if (result.firstWin) {
        result.prize = boss.Prize;
        result.xp = XpFor(index);
        if (const Boss* next = ItemAt(kBosses, index + 1)) result.unlockedNext = next->Id;
        if (const Item* title = TitleFor(index)) {
            Host.Get<Items>().Grant(player, title->Kind, title->Id);
            result.prizeTitle = title->Name;
        }
    } else if (progress.rewins < kRewinsPerDay) {
        ++progress.rewins;
        result.xp = kRewinXp;
    }
    player.Credit(result.prize);
    player.xp += result.xp;
    // Every victory reaches the album, including rematches past the daily limit.
    Host.Get<Album>().Give(player, "boss_win");
    return result;
}

}  // namespace Devaze::DevServer
