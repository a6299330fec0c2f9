/*
 * Turns finished hands and matches into experience, derives the level from it, and serves the
 * profile for viewing and changing. Name, avatar and experience are in the account; the poker
 * statistics are kept apart in `_stats`, by account id. No level is stored: View works it out from
 * the experience each time. Update asks Items whether a newly chosen avatar is owned.
 */
#include "devserver/player/Profiles.h"

#include <algorithm>

#include "devserver/player/Items.h"

namespace Devaze::DevServer {
namespace {

constexpr int kLevelStepXp = 100;  // each level takes this much more than the one before
constexpr int kTopLevel = 999;

constexpr int kHandXp = 10, kWonHandXp = 25;
constexpr int kMatchXp = 30, kWonMatchXp = 100;

constexpr int kMinNameLength = 3, kMaxNameLength = 16;

}  // namespace

// Both bounds are inclusive. The name is judged as given, so a caller trims it first, as Update
// does.
bool IsFitName(const std::string& name) {
    const auto isUnfit = [](char32_t letter) { return Text::IsControl(letter) || letter == '<' || letter == '>'; };
    return Text::Length(name) >= kMinNameLength && Text::Length(name) <= kMaxNameLength &&
           std::ranges::none_of(Text::Decode(name), isUnfit);
}

Level LevelOf(int xp) {
    Level level{.XpNext = kLevelStepXp};
    // Level n ends at 50 * n * (n + 1) experience. With 350, level 1 ends at 100, level 2 at 300
    // and level 3 at 600, so the result is level 3 with a floor of 300. The cap keeps the bounds
    // below 50 million, well within an int; at the cap, experience may exceed XpNext.
    while (xp >= level.XpNext && level.Number < kTopLevel) {
        level = {level.Number + 1, level.XpNext, level.XpNext + kLevelStepXp * (level.Number + 1)};
    }
    return level;
}

Profiles::Profiles(Server& server) : Feature(server) {
    Serve("get_profile", &Profiles::View);
    Serve("update_profile", &Profiles::Update);
    Hear(Host.HandFinished, [this](Account& player, const Outcome& outcome) { CountHand(player, outcome); });
    Hear(Host.MatchFinished,
         [](Account& player, const Outcome& outcome) { player.xp += outcome.Won ? kWonMatchXp : kMatchXp; });
}

ProfileDto Profiles::View(Account& player) {
    const Level level = LevelOf(player.xp);
    return {.name = player.name,
            .username = player.username,
            .avatar = player.avatar,
            .frame = player.frame,
            .title = player.title,
            .level = level.Number,
            .xp = player.xp,
            .xpFloor = level.XpFloor,
            .xpNext = level.XpNext,
            .stats = Stats(player)};
}

StatsDto& Profiles::Stats(const Account& player) {
    // An existing record is left as it is. A new one starts at -1, so that the max in CountHand
    // accepts a category of 0.
    return _stats.All().try_emplace(player.id, StatsDto{.bestHand = -1}).first->second;
}

ProfileResultDto Profiles::Update(Account& caller, const ProfileRequest& request) {
    const std::string name = Text::Trim(request.name);
    if (!IsFitName(name)) {
        return {.error = kUnfitName, .profile = View(caller)};
    }
    // Both checks come before the first write, so a refused request changes neither name nor
    // avatar. Keeping the current avatar needs no ownership.
    if (request.avatar != caller.avatar && !Host.Get<Items>().Owns(caller, "avatar", std::to_string(request.avatar))) {
        return {.error = "Você ainda não tem este avatar.", .profile = View(caller)};
    }
    caller.name = name;
    caller.avatar = request.avatar;
    return {.ok = true, .profile = View(caller)};
}

void Profiles::CountHand(Account& player, const Outcome& outcome) {
    player.xp += outcome.Won ? kWonHandXp : kHandXp;
    if (outcome.Played != Game::Holdem && outcome.Played != Game::Omaha) return;

    StatsDto& stats = Stats(player);
    ++stats.handsPlayed;
    stats.bestHand = std::max(stats.bestHand, outcome.HandCategory);
    // A lost hand still counts as played and for the best hand, but not for the biggest pot.
    if (!outcome.Won) return;
    ++stats.handsWon;
    stats.biggestPot = std::max(stats.biggestPot, outcome.Paid);
}

}  // namespace Devaze::DevServer
