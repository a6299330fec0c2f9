/*
 * Moves the card strip by dragging or by its arrows. An arrow tap only sets a target offset, and
 * `UpdateCardRow` eases the content towards it frame by frame; a drag or `Rewind` drops that
 * target. Offsets are positive to the right, while the content's own x is their negative.
 */
#include "lobby/home/CardRow.h"

#include "lobby/LobbyPieces.h"
#include "platform/core/Clock.h"
#include "ui/kit/IconArt.h"

namespace Devaze::Game {
namespace {

constexpr float kArrowStep = 3 * (CardW + CardGap);
constexpr float kEaseRate = 12;
/// An arrow shows only when there is more than this to see on its side.
constexpr float kArrowSlack = 8;

}  // namespace

CardRow::CardRow(const UiKit& app, Node& page)
    : _cardScroll(AddSideScroll(page, "CardsView", {0, ViewTop, StageW, ViewH}, StageW)) {
    // Without this the easing would pull against the player's finger.
    _cardScroll->DragBegan.Add([this] { _scrollTarget.reset(); });
    _arrowLeft = BuildArrow(app, page, "<", 8, -1);
    _arrowRight = BuildArrow(app, page, ">", 1848, +1);
}

Button& CardRow::BuildArrow(const UiKit& app, Node& page, std::string_view glyph, float x, int direction) {
    Button& arrow = Place(app.Btn(page, glyph, {0.10f, 0.16f, 0.34f}, 54), {x, 556, 64, 80});
    IconArt::ArrowButton(arrow, direction, 0.8f);
    arrow.Hide();
    return arrow.OnClick([this, direction] { ScrollCards(direction); });
}

void CardRow::SetShown(bool shown) {
    _cardScroll->SetActive(shown);
}

void CardRow::Rewind() {
    _cardScroll->SetProgress(0);
    _scrollTarget.reset();
}

void CardRow::ScrollCards(int direction) {
    // Starts from the pending target if there is one, so two quick taps travel six cards and not
    // somewhere short of that.
    const float from = _scrollTarget.value_or(Offset());
    _scrollTarget = Clamp(from + static_cast<float>(direction) * kArrowStep, 0.f, Overflow());
    // Stops leftover momentum, which would otherwise move the row along with the easing.
    _cardScroll->SetVelocity(0);
}

void CardRow::UpdateCardRow() {
    if (_scrollTarget) {
        // The row may have lost cards since the tap.
        const float target = std::min(*_scrollTarget, Overflow());
        // The exponential makes the speed independent of the frame rate: a frame of 1/60 s covers
        // 1 - e^-0.2, about 18% of what remains.
        float offset = Lerp(Offset(), target, 1 - std::exp(-kEaseRate * Clock::UnscaledDelta()));
        // Easing only ever approaches the target, so the last unit is jumped and the target
        // cleared.
        if (std::abs(offset - target) < 1) {
            offset = target;
            _scrollTarget.reset();
        }
        Content().SetPosition({-offset, Content().Position().y});
    }
    const bool scrolls = _cardScroll->IsActive() && Overflow() > 0;
    _arrowLeft->SetActive(scrolls && Offset() > kArrowSlack);
    _arrowRight->SetActive(scrolls && Offset() < Overflow() - kArrowSlack);
}

}  // namespace Devaze::Game
