/*
 * Counts finished hands towards a fixed table of daily and weekly missions and pays each reward
 * once per period. Nothing resets the counters on a timer: every path reaches them through
 * `ProgressOf`, which replaces a record from an earlier day or week. `View` turns the records into
 * what the app shows and also supplies the number of claimable missions to the rewards summary.
 */
#include "devserver/store/Missions.h"

#include "devserver/core/Calendar.h"
#include "devserver/player/Rewards.h"

namespace Devaze::DevServer {

// One row of the mission table; `counts` decides whether a finished hand moves it forward.
struct Missions::Mission {
    std::string id;
    std::string title;
    bool weekly;
    int target;
    int reward;
    int xp;
    bool (*counts)(const Outcome& hand);
};

namespace {

bool AnyHand(const Outcome&) {
    return true;
}

bool WonHand(const Outcome& hand) {
    return hand.Won;
}

bool BlackjackHand(const Outcome& hand) {
    return hand.Played == Game::Blackjack;
}

bool TournamentHand(const Outcome& hand) {
    return hand.Tournament;
}

}  // namespace

// The ids are also the keys of the stored progress, so renaming one makes its players start again
// from zero.
const std::vector<Missions::Mission> Missions::kMissions{
    {"dia_maos", "Jogue 10 mãos", false, 10, 500, 50, AnyHand},
    {"dia_vitorias", "Vença 3 mãos", false, 3, 750, 75, WonHand},
    {"dia_blackjack", "Jogue 5 mãos de blackjack", false, 5, 500, 50, BlackjackHand},
    {"semana_maos", "Jogue 100 mãos", true, 100, 3000, 300, AnyHand},
    {"semana_vitorias", "Vença 25 mãos", true, 25, 4000, 400, WonHand},
    {"semana_torneios", "Jogue 30 mãos em torneios", true, 30, 5000, 500, TournamentHand},
};

Missions::Missions(Server& server) : Feature(server) {
    Serve("get_missions", &Missions::View);
    Serve("claim_mission", &Missions::Claim);
    Hear(Host.Get<Rewards>().Counting,
         [this](Account& player, RewardsDto& summary) { summary.missionsReady = View(player).ready; });
    Hear(Host.HandFinished, [this](Account& player, const Outcome& hand) {
        // One hand can move several missions: a won hand counts for both `AnyHand` and both
        // `WonHand` rows. Counts stop at the target, so progress never shows 11 of 10.
        for (const Mission& mission : kMissions) {
            int& count = ProgressOf(player, mission).count;
            if (count < mission.target && mission.counts(hand)) ++count;
        }
    });
}

// Returns a reference into the stored map, so callers change the saved record directly. A new
// record has period 0 and is replaced just like an outdated one.
MissionProgress& Missions::ProgressOf(const Account& player, const Mission& mission) {
    const int period = mission.weekly ? Calendar::Week(Host.NowMs()) : Calendar::Day(Host.NowMs());
    MissionProgress& progress = _progress[player][mission.id];
    // Replaces the whole record, which also drops `claimed`; a reward that wasn't claimed in its
    // period lapses.
    if (progress.period != period) progress = {.period = period};
    return progress;
}

MissionsDto Missions::View(Account& player) {
    MissionsDto view{.chips = player.chips,
                     .dailyResetInMs = Calendar::MsToNextDay(Host.NowMs()),
                     .weeklyResetInMs = Calendar::MsToNextWeek(Host.NowMs())};
    for (const Mission& mission : kMissions) {
        const MissionProgress& progress = ProgressOf(player, mission);
        const bool ready = progress.count >= mission.target && !progress.claimed;
        auto& list = mission.weekly ? view.weekly : view.daily;
        list.push_back({mission.id, mission.title, mission.target, progress.count, mission.reward, mission.xp,
                        progress.claimed, ready});
        view.ready += ready;
    }
    return view;
}

MissionClaimDto Missions::Claim(Account& caller, const MissionRequest& request) {
    // Builds the view at the moment of refusal, so the app gets the current state along with the
    // error.
    const auto refuse = [&](std::string why) { return MissionClaimDto{.error = why, .missions = View(caller)}; };
    const Mission* mission = FindBy(kMissions, &Mission::id, request.id);
    if (!mission) return refuse("Essa missão não existe.");
    // Because this may reset the record, a mission completed yesterday but claimed today is
    // refused as not yet completed.
    MissionProgress& progress = ProgressOf(caller, *mission);
    if (progress.claimed) return refuse("Você já resgatou essa missão.");
    if (progress.count < mission->target) return refuse("Essa missão ainda não foi cumprida.");

    progress.claimed = true;
    caller.Credit(mission->reward);
    caller.xp += mission->xp;
    // The view is taken after the credit, so it already shows the new chips and the mission as
    // claimed.
    return {.ok = true, .granted = mission->reward, .xp = mission->xp, .missions = View(caller)};
}

}  // namespace Devaze::DevServer
