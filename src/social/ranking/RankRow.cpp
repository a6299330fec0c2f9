/*
 * Draws one line of a board, for a player or for a club, on the card of a shared player row. Both
 * public show methods set the background and medal first, then the picture, then the texts, so a
 * row can be refilled with another entry. The row keeps no copy of what it shows; its owner
 * supplies the data, the visibility and the tap handler.
 */
#include "social/ranking/RankRow.h"

#include "ui/Formats.h"
#include "ui/catalog/Blocklist.h"
#include "ui/catalog/ChipSet.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Game {
namespace {

constexpr Color Medals[] = {{1, 0.82f, 0.25f}, {0.78f, 0.8f, 0.85f}, {0.8f, 0.52f, 0.28f}};
constexpr Color kOnMedal{0.1f, 0.08f, 0};

constexpr Rect kMedalArea{16, 15, 60, 60};
constexpr Rect kNameAlone{184, 0, 420, 90};
constexpr Rect kNameAbove{184, 4, 420, 54};

}  // namespace

RankRow::RankRow(const UiKit& app, Node& page, Vec2 corner, std::function<void()> tapped)
    : _row(app, page, {corner.x, corner.y, 860, 90}, {.portrait{94, 9, 72, 72}, .name = kNameAlone, .nameSize = 36}) {
    _row.Card->OnClick(std::move(tapped));
    _badge = Place(app.Img(_row.Card, "Medal", app.CircleSprite()), kMedalArea);
    _rank = Place(app.T(_row.Card, "Rank", 34, Align::Center, kWhite), kMedalArea);
    _title = Place(app.T(_row.Card, "Second", 24, Align::Left, Lux::GoldLight, FontStyle::Bold), {184, 54, 420, 30});
    _score = Place(app.T(_row.Card, "Score", 38, Align::Right, PageStyle::Gold), {580, 0, 262, 90});
}

void RankRow::ShowPlayer(const RankEntryDto& entry, std::string_view score) const {
    ShowPlace(entry.rank, entry.isMe);
    _row.Face.ShowFace(Blocklist::AvatarSeed(entry.avatar, entry.userId), entry.frame);
    // The player's own name gets the "you" suffix and skips the blocklist, which is asked by user
    // id about everybody else.
    ShowTexts(entry.isMe ? SafeText::Name(entry.name).append(kYouSuffix) : Blocklist::Name(entry.userId, entry.name),
              Collection::TitleName(entry.title), score);
}

void RankRow::ShowClub(const ClubSummaryDto& club, int index, bool own) const {
    ShowPlace(club.rank, own);
    _row.Face.ShowPicture(ChipSet::SpriteAt(index, 128, true));
    ShowTexts(SafeText::Name(club.name) + (own ? "  (seu)" : ""), PageStyle::Counted(club.members, "membro", "membros"),
              Points(club.points));
}

void RankRow::ShowPlace(int rank, bool own) const {
    _row.Card->SetSprite(own ? Lux::Panel(true) : Lux::Well());
    // Rank 1 takes the first colour and rank 3 the last. Null means no medal, and the number is
    // then drawn in faded white. Widening before the subtraction keeps the smallest int from
    // overflowing.
    const Color* medal = ItemAt(Medals, int64_t{rank} - 1);
    _badge->SetActive(medal != nullptr);
    if (medal) _badge->SetColor(*medal);
    _rank->SetText(std::to_string(rank)).SetColor(medal ? kOnMedal : kWhite.WithAlpha(0.75f));
}

void RankRow::ShowTexts(std::string_view name, std::string_view secondLine, std::string_view score) const {
    // The name is placed anew on each call, because a reused row may gain or lose its second line:
    // with one, the name's box shrinks from 90 to 54 high and the title starts at 54.
    Place(*_row.Name, secondLine.empty() ? kNameAlone : kNameAbove).SetText(name);
    _title->SetText(secondLine).SetActive(!secondLine.empty());
    _score->SetText(score);
}

}  // namespace Devaze::Game
