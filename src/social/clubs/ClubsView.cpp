/*
 * Draws the clubs data that a load or a change brought. Render picks the left page by whether the
 * player has a club, fills it, and then draws the season list, which appears in both cases.
 * ShowMine and ShowTop clear their list and build its rows again, so a row's handlers must keep
 * their own copies of what they need.
 */
#include <fmt/core.h>

#include "social/PlayerRow.h"
#include "social/clubs/ClubsPanel.h"
#include "ui/Formats.h"
#include "ui/ShownRows.h"

namespace Devaze::Game {
namespace {

// A row is 96 high, which leaves a gap of 8. The fourth row, at index 3, starts at 312.
constexpr float kRowStep = 104;
constexpr Color kFaint = kWhite.WithAlpha(0.55f);

}  // namespace

void ClubsPanel::Render(const ClubsDto& data) {
    // The panel may have been closed while the request was under way. Nothing is lost, since
    // opening it loads again.
    if (!IsOpen()) return;
    _minePage->SetActive(data.HasClub());
    _createPage->SetActive(!data.HasClub());
    _rules->SetText(
        fmt::format("Pontos do clube = soma dos pontos de temporada dos membros. No fim do mês, quem fez {}+ pontos no "
                    "clube campeão ganha {} fichas e o título Clube Campeão.",
                    data.minPoints, PageStyle::Chips(data.prize)));
    if (data.HasClub()) {
        ShowMine(data.mine);
    } else {
        const std::string cost = PageStyle::Chips(data.createCost);
        _createInfo->SetText(fmt::format(
            "Junte os amigos e disputem o topo da temporada juntos. Criar um clube custa {} fichas; até {} membros.",
            cost, data.maxMembers));
        // The price is part of the label, so the button is relabelled whenever the cost arrives.
        _createBtn->SetText(fmt::format("{}  ·  {} FICHAS", kCreateLabel, cost));
    }
    ShowTop(data);
}

void ClubsPanel::ShowMine(const ClubMineDto& club) {
    // A rank of 0 or less means no place, and that part is left out: "1.250 pontos  ·  12/30
    // membros" instead of "1.250 pontos  ·  3º lugar  ·  12/30 membros".
    const std::string place = club.rank > 0 ? fmt::format("  ·  {}º lugar", club.rank) : "";
    _mineName->SetText(SafeText::Name(club.name));
    _mineInfo->SetText(fmt::format("{} pontos{}  ·  {}/{} membros", PageStyle::Chips(club.points), place,
                                   club.members.size(), club.max));

    const auto members = ShownRows::Of(club.members, club.max);
    _members.Clear();
    for (int i = 0; i < Count(members); ++i) BuildMember(members[i], kRowStep * i);
    _members.SetHeight(kRowStep * Count(members), true);
    // A confirmed leave keeps the button armed. Without this, a player who left one club and
    // quickly joined another could leave the new one with a single tap.
    DisarmLeave();
}

void ClubsPanel::ShowTop(const ClubsDto& data) {
    _top.Clear();
    if (data.top.empty()) {
        Place(App.T(_top.Content, "Sub", 28, Align::Left, kFaint), {10, 10, 860, 80})
            .SetText("Nenhum clube ainda. Seja o primeiro a criar!");
    }
    const auto top = ShownRows::Of(data.top);
    for (int i = 0; i < Count(top); ++i) BuildClub(top[i], kRowStep * i, data);
    // Counts only the rows that were built, so with no clubs the height is 0 and the note stands
    // alone.
    _top.SetHeight(kRowStep * Count(top), true);
}

void ClubsPanel::BuildMember(const ClubMemberDto& member, float y) {
    const PlayerRow row(App, _members.Content, {0, y, 780, 96}, {.portrait{18, 14, 68, 68}, .name{104, 8, 420, 44}},
                        member.isMe);
    row.Show(member, member.isMe ? kYouSuffix : "");
    const Color roleColor = member.owner ? Lux::GoldLight : kWhite.WithAlpha(0.5f);
    Place(App.T(row.Card, "Sub", 24, Align::Left, roleColor, FontStyle::Bold), {104, 54, 420, 32})
        .SetText(member.owner ? "DONO DO CLUBE" : "membro");
    Place(App.T(row.Card, "Score", 34, Align::Right, PageStyle::Gold), {520, 0, 240, 96}).SetText(Points(member.score));
    // The player's own row opens nothing, as the card is not meant for one's own id. The handler
    // copies the member, because the reply is gone by the time of a tap.
    if (!member.isMe)
        row.Card->OnClick([this, member] { App.OpenPlayerCard(member.userId, member.name, member.avatar); });
}

void ClubsPanel::BuildClub(const ClubSummaryDto& club, float y, const ClubsDto& data) {
    // HasClub comes first, since the id of `mine` says something only when there is a club.
    const bool own = data.HasClub() && club.id == data.mine.id;
    Node& row = Place(App.Card(_top.Content, "Club", own), {0, y, 880, 96});
    // The first three places are gold, the others a dimmed white.
    Place(App.T(row, "Rank", 38, Align::Center, club.rank <= 3 ? Lux::GoldLight : kWhite.WithAlpha(0.7f)),
          {10, 0, 70, 96})
        .SetText(std::to_string(club.rank));
    AddName(App, row, 32, {90, 8, 440, 44}).SetText(SafeText::Name(club.name) + (own ? "  (seu clube)" : ""));
    Place(App.T(row, "Sub", 24, Align::Left, kFaint), {90, 54, 440, 32})
        .SetText(fmt::format("{}/{} membros", club.members, data.maxMembers));
    Place(App.T(row, "Score", 32, Align::Right, PageStyle::Gold), {520, 0, 170, 96})
        .SetText(PageStyle::Chips(club.points));
    // Only a player without a club can join one, so members see no buttons, not even on other
    // clubs.
    if (data.HasClub()) return;

    // At 30 of 30 members the button reads CHEIO and is disabled; at 29 it still lets the player
    // in.
    const bool hasRoom = club.members < data.maxMembers;
    Button& join = Place(App.Btn(row, hasRoom ? "ENTRAR" : "CHEIO", kGreen, 28), {706, 14, 160, 68});
    // Copies the id alone, as `club` refers to a row of data that does not outlive the drawing.
    join.OnClick([this, id = club.id] { Join(id); }).SetEnabled(hasRoom);
}

}  // namespace Devaze::Game
