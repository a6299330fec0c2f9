/*
 * Shows the player's own standing, or that of their club, on one card of the ranking page. The
 * constructor builds one set of widgets, and ShowPlayer and ShowClub each refill it for their
 * view. Either can follow the other, so each must set or hide the parts that the other uses: the
 * score's place, the season line, the button and the face.
 */
#include "social/ranking/OwnRankCard.h"

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "ui/Formats.h"
#include "ui/catalog/Avatars.h"
#include "ui/catalog/ChipSet.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

constexpr const char* kNoPlace = "—";
constexpr const char* kSeparator = "   ·   ";

constexpr Rect kPlayerScore{1160, 27, 570, 76};
// Ends at 900 + 440 = 1340, short of the club button at 1370. The player's view hides that button,
// so its score can run on to 1730.
constexpr Rect kClubScore{900, 27, 440, 76};

// Rounds down and counts a time already past as zero: 100,000,000 ms are 27 full hours and so one
// day, while 30 minutes give "0h".
std::string TimeLeft(int64_t milliseconds) {
    constexpr int64_t kHourMs = 3'600'000;
    const int64_t hours = std::max<int64_t>(milliseconds, 0) / kHourMs;
    const int64_t days = hours / 24;
    if (days == 0) return fmt::format("{}h", hours);
    return PageStyle::Counted(days, "dia", "dias");
}

std::string SeasonLine(const SeasonInfoDto& season) {
    const std::string prize = season.prizes.empty() ? "" : "1º leva " + PageStyle::Chips(season.prizes[0]);
    // Reaching the threshold exactly is enough: with 100 points needed, 99 still shows the count
    // and 100 shows the avatar as unlocked.
    const std::string avatar = season.myPoints < season.avatarPoints
                                   ? fmt::format("avatar aos {} pts (você: {})", season.avatarPoints, season.myPoints)
                                   : "avatar da temporada liberado!";
    return fmt::format("{}  ·  termina em {}  ·  {}  ·  {}", Text::Upper(season.label), TimeLeft(season.endsInMs),
                       prize, avatar);
}

}  // namespace

OwnRankCard::OwnRankCard(const UiKit& app, Node& page, std::function<void()> openClubs) {
    _card = Place(app.Card(page, "Me", true), {80, 790, 1760, 130});
    _label = Place(app.T(_card, "Label", 26, Align::Left, kWhite.WithAlpha(0.6f)), {30, 8, 1100, 34});
    _season = Place(app.T(_card, "Season", 24, Align::Right, Lux::GoldLight, FontStyle::Bold), {560, 8, 1170, 34})
                  .SetBestFit(16, 24);
    _rank = Place(app.T(_card, "Rank", 54, Align::Left, PageStyle::Gold), {30, 40, 200, 80});
    _face = Portrait(app, _card, {250, 30, 76, 76}, 10);
    _name = AddName(app, _card, 40, {346, 27, 760, 76});
    _score = app.T(_card, "Score", 44, Align::Right, PageStyle::Gold);
    _button = Place(app.Btn(_card, "VER CLUBE", kAmber, 28), {1370, 44, 360, 74}).OnClick(std::move(openClubs));
}

void OwnRankCard::ShowPlayer(const RankingDto& data, std::string_view score) const {
    constexpr const char* kLabel = "SUA POSIÇÃO";
    const bool season = data.board == "season";
    // On the season board the card stays up even for a player without a place, because it also
    // carries the season line.
    _card->SetActive(season || data.hasMe);
    _button->Hide();
    _season->SetText(SeasonLine(data.season)).SetActive(season);
    // The constructor gives the score no position; it differs between the two views, so each
    // places the label anew.
    Place(*_score, kPlayerScore).SetText(score);

    if (!data.hasMe) {
        _face.Hide();
        return ShowTexts(kLabel, kNoPlace, "Jogue mãos e rodadas para pontuar");
    }
    const RankEntryDto& me = data.me;
    const std::string title = Collection::TitleName(me.title);
    _face.ShowFace(Avatars::Seed(me.avatar, me.userId), me.frame);
    // Without a title the separator goes too, and the name stands alone.
    ShowTexts(kLabel, fmt::format("#{}", me.rank), SafeText::Name(me.name) + (title.empty() ? "" : kSeparator + title));
}

void OwnRankCard::ShowClub(const ClubsDto& data) const {
    const ClubMineDto& club = data.mine;
    _card->Show();
    _button->SetText(data.HasClub() ? "VER CLUBE" : "ENTRAR OU CRIAR").Show();
    _season->Hide();
    Place(*_score, kClubScore).SetText(data.HasClub() ? Points(club.points) : "");

    // Without a club the card stays as an invitation: the button, already worded for joining or
    // creating one, remains visible, and only the face is hidden.
    if (!data.HasClub()) {
        _face.Hide();
        return ShowTexts("CLUBES", kNoPlace, "Você ainda não está em um clube");
    }
    _face.ShowPicture(ChipSet::SpriteAt(0, 128, true));
    // A rank of 0 or below shows the dash instead of a number. The name line ends in members and
    // limit, such as 7/30.
    ShowTexts("SEU CLUBE", club.rank > 0 ? fmt::format("#{}", club.rank) : kNoPlace,
              fmt::format("{}{}{}/{}", SafeText::Name(club.name), kSeparator, club.members.size(), club.max));
}

void OwnRankCard::ShowTexts(std::string_view label, std::string_view place, std::string_view name) const {
    _label->SetText(label);
    _rank->SetText(place);
    _name->SetText(name);
}

}  // namespace Devaze::Game
