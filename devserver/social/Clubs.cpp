#include "devserver/social/Clubs.h"

#include <algorithm>

#include "devserver/player/Items.h"
#include "devserver/player/Profiles.h"
#include "devserver/social/Rankings.h"
#include "platform/core/Random.h"

namespace Devaze::DevServer {
namespace {

constexpr int kListed = 20;
constexpr const char* kHasClub = "Você já está em um clube.";

}  // namespace

Clubs::Clubs(Server& server) : Feature(server) {
    Serve("get_clubs", &Clubs::View);
    Serve("club_create", &Clubs::Create);
    Serve("club_join", &Clubs::Join);
    Serve("club_leave", &Clubs::Leave);
    Hear(Host.Accounts.Deleting, [this](Account& gone) { Remove(gone); });
    Hear(Host.Get<Rankings>().SeasonEnding, [this] { PayChampions(); });
}

ClubsDto Clubs::View(Account& caller) {
    ClubsDto view{.top = Standings(),
                  .createCost = kCreateCost,
                  .maxMembers = kMaxMembers,
                  .prize = kPrize,
                  .minPoints = Rankings::kMinPoints};
    if (const Club* club = ClubOf(caller)) {
        const ClubSummaryDto& summary = *FindBy(view.top, &ClubSummaryDto::id, club->id);
        view.mine = {club->id, club->name, summary.points, summary.rank, kMaxMembers, MembersOf(*club, caller)};
    }
    view.top.resize(std::min(Count(view.top), kListed));
    return view;
}

std::vector<ClubSummaryDto> Clubs::Standings() const {
    Rankings& rankings = Host.Get<Rankings>();
    std::vector<ClubSummaryDto> standings;
    for (const Club& club : *_clubs) {
        ClubSummaryDto& summary = standings.emplace_back(club.id, club.name, Count(club.members));
        for (const std::string& userId : club.members)
            summary.points += rankings.SeasonPoints(Host.Accounts.Get(userId));
    }
    std::ranges::stable_sort(standings, std::greater(), &ClubSummaryDto::points);
    for (int i = 0; i < Count(standings); ++i) standings[i].rank = i + 1;
    return standings;
}

std::vector<ClubMemberDto> Clubs::MembersOf(const Club& club, const Account& viewer) const {
    std::vector<ClubMemberDto> members;
    for (const std::string& userId : club.members) {
        const Account& member = Host.Accounts.Get(userId);
        members.push_back({.userId = userId,
                           .name = member.name,
                           .avatar = member.avatar,
                           .score = Host.Get<Rankings>().SeasonPoints(member),
                           .owner = members.empty(),
                           .isMe = userId == viewer.id});
    }
    std::ranges::stable_sort(members, std::greater(), &ClubMemberDto::score);
    return members;
}

ClubResultDto Clubs::Create(Account& caller, const ClubRequest& request) {
    const std::string name = Text::Trim(request.name);
    if (ClubOf(caller)) return Result(caller, kHasClub);
    if (!IsFitName(name)) return Result(caller, kUnfitName);
    if (std::ranges::any_of(*_clubs, [&](const Club& club) { return Text::EqualsIgnoreCase(club.name, name); })) {
        return Result(caller, "Já existe um clube com este nome.");
    }
    if (caller.chips < kCreateCost) return Result(caller, "Fichas insuficientes para criar um clube.");

    caller.Debit(kCreateCost);
    _clubs->push_back({Random::SecureHex(8), name, {caller.id}});
    return Result(caller);
}

ClubResultDto Clubs::Join(Account& caller, const ClubRequest& request) {
    Club* club = FindBy(*_clubs, &Club::id, request.id);
    if (ClubOf(caller)) return Result(caller, kHasClub);
    if (!club) return Result(caller, "Este clube não existe mais.");
    if (Count(club->members) >= kMaxMembers) return Result(caller, "Este clube está cheio.");
    club->members.push_back(caller.id);
    return Result(caller);
}

ClubResultDto Clubs::Leave(Account& caller) {
    if (!ClubOf(caller)) return Result(caller, "Você não está em um clube.");
    Remove(caller);
    return Result(caller);
}

ClubResultDto Clubs::Result(Account& caller, const std::string& error) {
    return {error.empty(), error, View(caller)};
}

Club* Clubs::ClubOf(const Account& player) {
    for (Club& club : *_clubs) {
        if (std::ranges::count(club.members, player.id) > 0) return &club;
    }
    return nullptr;
}

void Clubs::Remove(const Account& player) {
    if (Club* club = ClubOf(player)) std::erase(club->members, player.id);
    std::erase_if(*_clubs, [](const Club& club) { return club.members.empty(); });
}

void Clubs::PayChampions() {
    if (_clubs->empty()) return;
    const Club& champion = *FindBy(*_clubs, &Club::id, Standings().front().id);
    for (const std::string& userId : champion.members) {
        Account& member = Host.Accounts.Get(userId);
        if (Host.Get<Rankings>().SeasonPoints(member) < Rankings::kMinPoints) continue;
        member.Credit(kPrize);
        Host.Get<Items>().Grant(member, "title", "clube_campeao");
    }
}

}  // namespace Devaze::DevServer
