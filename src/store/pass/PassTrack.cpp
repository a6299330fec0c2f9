/*
 * Builds thirty level columns once and reuses them: Show switches on as many as the pass has and
 * restyles those. Scrolling works on the position of the content. A drag moves it directly, while
 * an arrow only sets _scrollTarget, towards which Tick eases frame by frame. _scrolledForLevel
 * holds the level that the view last jumped to; while it is empty there is no pass, and Tick keeps
 * both arrows hidden.
 */
#include "store/pass/PassTrack.h"

#include "platform/core/Clock.h"
#include "ui/Formats.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

constexpr int Levels = 30;
constexpr float ColStep = 170;
constexpr float ViewX = 170, ViewY = 70, ViewW = 1566, ViewH = 320;
constexpr float kPremiumTop = 64, kFreeTop = 196;

constexpr int kColumnsPerArrow = 5;
constexpr float kEasePerSecond = 12;
/// An arrow hides this close to its end.
constexpr float kEndSlack = 8;

}  // namespace

// The members are built in the order the struct declares them, so root must stay ahead of the
// badge and the cells that hang on it.
PassTrack::Column::Column(StoreRoot& app, Node& content, int index)
    : root(Place(content.Add("Column"), {ColStep * index, 0, PassCell::ColW, ViewH})),
      badge(Place(app.Img(root, "Badge", app.CircleSprite()), {54, 4, 52, 52})),
      badgeText(Stretch(app.T(badge, "Number", 28, Align::Center, kWhite, FontStyle::Bold))),
      premium(app, root, kPremiumTop, true),
      free(app, root, kFreeTop, false) {
    badgeText->SetText(std::to_string(index + 1));
}

void PassTrack::Column::Show(const PassLevelDto& level, bool reached) {
    badge->SetColor(reached ? PageStyle::Gold : kWhite.WithAlpha(0.12f));
    badgeText->SetColor(reached ? kInkOnGold : kWhite.WithAlpha(0.6f));
    premium.Style({level.level, level.milestone, level.premiumState, level.premium, level.premiumItem});
    free.Style({level.level, level.milestone, level.freeState, level.free, level.freeItem});
}

PassTrack::PassTrack(StoreRoot& app, Node& card) {
    const auto nameRow = [&](std::string_view name, float top, Color color) {
        Place(app.T(card, "Row", 24, Align::Center, color, FontStyle::Bold), {16, ViewY + top, 146, PassCell::CellH})
            .SetText(name);
    };
    nameRow("PREMIUM", kPremiumTop, PageStyle::Gold);
    nameRow("GRÁTIS", kFreeTop, kWhite.WithAlpha(0.85f));

    const ScrollOptions options{.axis = ScrollOptions::Axis::Horizontal, .elasticity = 0.08f, .deceleration = 0.12f};
    _scroll = Place(card.Add<ScrollView>("Track", options), {ViewX, ViewY, ViewW, ViewH});
    // A drag takes over from an arrow. With the target left in place, Tick would keep pulling the
    // content away from the finger.
    _scroll->DragBegan.Add([this] { _scrollTarget.reset(); });
    for (int i = 0; i < Levels; ++i) _columns.push_back(std::make_unique<Column>(app, _scroll->Content(), i));

    _arrowLeft = AddArrow(app, card, -1, 176);
    _arrowRight = AddArrow(app, card, 1, 1682);
}

Button& PassTrack::AddArrow(const UiKit& app, Node& card, int direction, float x) {
    Button& arrow = Place(app.Btn(card, direction < 0 ? "<" : ">", {0.1f, 0.16f, 0.34f}, 46), {x, 72, 48, 56});
    IconArt::ArrowButton(arrow, direction, 0.75f);
    arrow.OnClick([this, direction] { ScrollTrack(direction); }).Hide();
    return arrow;
}

void PassTrack::SetLevelCount(int count) {
    for (int i = 0; i < Levels; ++i) _columns[i]->root->SetActive(i < count);
    _scroll->Content().SetSize({ColStep * count, ViewH});
}

float PassTrack::MaxOffset() const {
    // Thirty columns are 5100 wide, which leaves 5100 - 1566 = 3534 to scroll. Five are 850 wide
    // and fit in the window, so the result is 0.
    return std::max(0.f, _scroll->Content().Size().x - ViewW);
}

void PassTrack::Show(const PassDto& pass) {
    // Levels beyond the columns that were built are left out.
    const int count = std::min(Count(pass.levels), Levels);
    SetLevelCount(count);
    for (int i = 0; i < count; ++i) _columns[i]->Show(pass.levels[i], pass.level >= pass.levels[i].level);

    // Stores the new level and compares it with the one before. A refresh at the same level ends
    // here and leaves the view where the player put it.
    if (std::exchange(_scrolledForLevel, pass.level) == pass.level) return;
    _scrollTarget.reset();
    // Keeps one earlier column in view: level 10 gives 8 * 170 = 1360, which puts badge 9 at the
    // left edge and 10 beside it. Levels 1 and 2 give 0.
    SetOffset(Clamp((pass.level - 2.f) * ColStep, 0, MaxOffset()));
}

void PassTrack::Clear() {
    SetLevelCount(0);
    SetOffset(0);
    _scrollTarget.reset();
    _scrolledForLevel.reset();
}

void PassTrack::ScrollTrack(int direction) {
    // Counts from a target still being eased to, so quick taps add up: from 0, two taps to the
    // right aim at 850 and then at 1700, if the track is that long.
    _scrollTarget = Clamp(_scrollTarget.value_or(Offset()) + direction * kColumnsPerArrow * ColStep, 0, MaxOffset());
    // Ends the momentum left from a drag, which would work against the easing.
    _scroll->SetVelocity(0);
}

void PassTrack::Tick() {
    if (_scrollTarget) {
        // The exponential keeps the pace the same at any frame rate. At 60 frames a second, one
        // frame covers 1 - e^-0.2, about 18% of the way left.
        const float eased = Lerp(Offset(), *_scrollTarget, 1 - std::exp(-kEasePerSecond * Clock::UnscaledDelta()));
        // Easing only ever covers a part of the way, so the last unit is jumped and the target
        // dropped.
        const bool arrived = std::abs(*_scrollTarget - eased) < 1;
        SetOffset(arrived ? *_scrollTarget : eased);
        if (arrived) _scrollTarget.reset();
    }
    const bool hasPass = _scrolledForLevel.has_value();
    _arrowLeft->SetActive(hasPass && Offset() > kEndSlack);
    _arrowRight->SetActive(hasPass && Offset() < MaxOffset() - kEndSlack);
}

}  // namespace Devaze::Game
