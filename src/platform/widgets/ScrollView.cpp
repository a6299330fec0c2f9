/*
 * Scrolls a content node inside a clipped view by treating its position along one axis as an
 * offset from the top or left end. Each operation works out the travel anew, so it follows a
 * content that its owner has resized. DragTo places the content by the pointer, while Advance, run
 * by Motion late in the frame, only measures speed during a drag. Once the drag ends, Advance
 * spends that speed as a glide or springs the content back from beyond an end.
 */
#include "platform/widgets/ScrollView.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace Devaze::Platform {
namespace {

constexpr float kGive = 0.55f;         // how much of a pull the content follows just past an end
constexpr float kRestingSpeed = 1;     // units per second
constexpr float kRestingGap = 0.1f;    // units
constexpr float kSpeedSmoothing = 10;  // per second

/// How far a pull beyond an end moves the content: less and less, and never by a whole view.
float Stretch(float pull, float viewLength) {
    return pull * kGive / (1 + std::abs(pull) * kGive / viewLength);
}

// Undoes Stretch: in a view of 100, a pull of 100 shows as 55 / 1.55, about 35.5, and 35.5 gives
// 100 back. The floor of 0.01 keeps the divisor above 0 when the stretch reaches the view's
// length.
float PullFor(float stretch, float viewLength) {
    return stretch / kGive / std::max(1 - std::abs(stretch) / viewLength, 0.01f);
}

/// One step of a critically damped spring that brings `gap` to 0.
void Spring(float& gap, float& speed, float smoothingTime, float seconds) {
    // The step is solved exactly, so a long frame cannot make it unstable. A smoothing time of 0.1
    // gives a frequency of 20: a still gap of 10 shrinks in 0.1 s to 30 * e^-2, about 4.1.
    const float frequency = 2 / smoothingTime;
    const float decay = std::exp(-frequency * seconds);
    const float push = (speed + frequency * gap) * seconds;
    gap = (gap + push) * decay;
    speed = (speed - frequency * push) * decay;
}

}  // namespace

/// Moves the content late in the frame, when its owner has had its say about size and position.
class ScrollView::Motion final : public Behaviour {
    void LateTick() override { static_cast<ScrollView&>(Owner()).Advance(Clock::Delta()); }
};

ScrollView::ScrollView(ScrollOptions options) : _options(options), _content(Add("Content")) {
    SetColor(kClear);
    SetTakesTaps(true);
    SetMask(Mask::Rectangle);
    _content->Pin(Anchor::TopLeft, {0, 0}, _content->Size());
    Attach<Motion>();
}

ScrollView::Travel ScrollView::CurrentTravel() const {
    const int axis = _options.axis == ScrollOptions::Axis::Vertical ? 1 : 0;
    const float view = LocalRect().Size()[axis];
    const float content = _content->LocalRect().Size()[axis];
    const float pivot = _content->Pivot()[axis];
    const float anchor = std::lerp(_content->AnchorMin()[axis], _content->AnchorMax()[axis], pivot);
    // For a vertical view of 100, a content of 300, an anchor of 1 and a pivot of 0.5, the origin
    // is -150, so position 50 is offset 200, the far end.
    const float startEdge = axis == 1 ? 1 : 0;
    return {.axis = axis,
            .sense = axis == 1 ? 1.f : -1.f,
            .origin = view * (startEdge - anchor) - content * (startEdge - pivot),
            .length = std::max(0.f, content - view),
            .viewLength = std::max(1.f, view)};
}

float ScrollView::Offset(const Travel& travel) const {
    return (_content->Position()[travel.axis] - travel.origin) * travel.sense;
}

void ScrollView::SetOffset(const Travel& travel, float offset) {
    Vec2 position = _content->Position();
    position[travel.axis] = travel.origin + offset * travel.sense;
    _content->SetPosition(position);
}

float ScrollView::Progress() const {
    const Travel travel = CurrentTravel();
    return InverseLerp(0, travel.length, Offset(travel));
}

void ScrollView::SetProgress(float progress) {
    const Travel travel = CurrentTravel();
    SetOffset(travel, travel.length * Clamp01(progress));
    _velocity = 0;
}

void ScrollView::SetVelocity(float velocity) {
    _velocity = std::isfinite(velocity) ? velocity : 0;
}

void ScrollView::OnHidden() {
    EndDrag();
    _velocity = 0;
}

void ScrollView::BeginDrag(Vec2 point) {
    const Travel travel = CurrentTravel();
    const float offset = Offset(travel);
    const float within = Clamp(offset, 0, travel.length);
    // Content caught past an end shows less than its pull. Turning the stretch back into a pull
    // keeps it from jumping at the first DragTo.
    const float pulledTo = within + PullFor(offset - within, travel.viewLength);
    _drag = Drag{pulledTo - FromScreen(point)[travel.axis] * travel.sense, offset};
    DragBegan.Raise();
}

void ScrollView::DragTo(Vec2 point) {
    if (!_drag) return;
    const Travel travel = CurrentTravel();
    const float pulledTo = _drag->grip + FromScreen(point)[travel.axis] * travel.sense;
    const float within = Clamp(pulledTo, 0, travel.length);
    SetOffset(travel, within + (_options.elasticity > 0 ? Stretch(pulledTo - within, travel.viewLength) : 0));
}

void ScrollView::Wheel(Vec2 notches) {
    const Travel travel = CurrentTravel();
    const float forward = travel.axis == 0 && std::abs(notches.x) > std::abs(notches.y) ? notches.x : -notches.y;
    SetOffset(travel, Clamp(Offset(travel) + forward * _options.wheelStep, 0, travel.length));
    _velocity = 0;
}

void ScrollView::Advance(float seconds) {
    // A step of 0 would divide by zero below, and CurrentTravel needs a live content.
    if (seconds <= 0 || !_content) return;
    const Travel travel = CurrentTravel();
    float offset = Offset(travel);
    float speed = _velocity * travel.sense;
    const float within = Clamp(offset, 0, travel.length);

    if (_drag) {
        // A pointer held still draws the speed towards 0, so a release after a rest does not throw
        // the content.
        const float moved = offset - std::exchange(_drag->lastOffset, offset);
        SetVelocity(Lerp(speed, moved / seconds, kSpeedSmoothing * seconds) * travel.sense);
        return;
    }
    if (offset == within && speed == 0) return;

    if (float gap = offset - within; std::abs(gap) > kRestingGap && _options.elasticity > 0) {
        Spring(gap, speed, _options.elasticity, seconds);
        offset = within + gap;
        if (!(std::abs(gap) > kRestingGap)) {
            offset = within;
            speed = 0;
        }
    } else {
        // The power makes the loss independent of frame length: at 0.135, a speed of 1000 is 135
        // after one second. Elastic ends let the offset run past them here, and the spring takes
        // over in the next frame.
        speed *= std::pow(_options.deceleration, seconds);
        if (std::abs(speed) < kRestingSpeed) speed = 0;
        offset = within + speed * seconds;
        if (_options.elasticity <= 0 && (offset < 0 || offset > travel.length)) {
            offset = Clamp(offset, 0, travel.length);
            speed = 0;
        }
    }
    SetOffset(travel, offset);
    SetVelocity(speed * travel.sense);
}

}  // namespace Devaze::Platform
