/*
 * Plays the part of the player and of the host: it feeds input events and then runs frames in
 * which the widgets handle them. Nearly everything ends in `Step`, which moves the manual time on
 * and runs one host frame between the two hooks. Waits repeat it until a time or a condition is
 * reached, and gestures call it between the events that must fall into different frames. The audio
 * output, clipboard and screen are global state that the constructor or destructor sets, so two
 * drivers would overwrite each other's.
 */
#include "support/ui/UiDriver.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/core/Task.h"
#include "platform/core/Text.h"
#include "platform/gfx/Screen.h"
#include "platform/host/Frame.h"
#include "platform/widgets/Widgets.h"

namespace Devaze::Testing {
namespace {

// Sums of frame lengths are not exact; without this slack a wait could end with one more frame of
// almost no length.
constexpr double kRounding = 1e-9;

/// Even the coarsest frame is one that the frame clock counts in full.
double FrameLengthAfter(double waited) {
    // A wait of 60 s takes about 180 frames up to 3 s, 340 up to 20 s and 160 for the rest.
    return waited < 3 ? UiDriver::kFrameSeconds : waited < 20 ? 0.05 : 0.25;
}

}  // namespace

int RecordingAudio::Count(std::string_view name) const {
    return std::ranges::count(Played, name, &Sound::name);
}

UiDriver::UiDriver() {
    Audio::SetOutput(&Sounds);
    Widgets::SetClipboard(
        {[this] { return Machine.Clipboard(); }, [this](const std::string& text) { Machine.SetClipboard(text); }});
}

UiDriver::~UiDriver() {
    // Tasks end while the kept objects still exist. Those are then popped from the back, because a
    // vector's own destructor promises no order. The clipboard and the output are reset here
    // because they refer to members of this driver.
    Tasks::EndAll();
    while (!_kept.empty()) _kept.pop_back();
    Widgets::SetClipboard({});
    Audio::SetOutput(nullptr);
    Screen::Set(1920, 1080);
}

void UiDriver::Step(double seconds) {
    Time.Advance(seconds);
    if (BeforeFrame) BeforeFrame();
    Frame::Step();
    if (AfterFrame) AfterFrame();
}

void UiDriver::Wait(double seconds) {
    for (double waited = 0; waited < seconds - kRounding;) {
        // The last frame is cut to fit: a wait of 0.02 s is one frame of 1/60 s and one of about
        // 0.0033 s.
        const double frame = std::min(FrameLengthAfter(waited), seconds - waited);
        Step(frame);
        waited += frame;
    }
}

void UiDriver::WaitUntil(const std::function<bool()>& condition, double limit, std::string_view what) {
    for (double waited = 0; !condition(); waited += FrameLengthAfter(waited)) {
        // The limit is tested before the step, so even a limit of 0 allows one frame before the
        // failure.
        if (waited > limit) Fail(fmt::format("Waited {} s in vain for {}", limit, what));
        Step(FrameLengthAfter(waited));
    }
}

void UiDriver::WaitFor(std::string_view text, double limit) {
    WaitUntil([&] { return Sees(text); }, limit, fmt::format("\"{}\"", text));
}

void UiDriver::WaitUntilGone(std::string_view text, double limit) {
    WaitUntil([&] { return !Sees(text); }, limit, fmt::format("\"{}\" to go", text));
}

void UiDriver::Tap(Vec2 point) {
    Input::Feed::PointerDown(point);
    // Press and release need a frame each, so that the widgets see the pointer down before it goes
    // up.
    Step();
    Input::Feed::PointerUp(point);
    Input::Feed::PointerGone();
    Step();
}

void UiDriver::Drag(Vec2 from, Vec2 to, double seconds, double hold) {
    Input::Feed::PointerDown(from);
    Step();
    // 0.25 s makes 15 moves. There is at least one, so the pointer reaches `to` even when
    // `seconds` is 0.
    const int frames = std::max(1, RoundToInt(seconds / kFrameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Feed::PointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
        Step();
    }
    Wait(hold);
    Input::Feed::PointerUp(to);
    Input::Feed::PointerGone();
    Step();
}

void UiDriver::Wheel(Vec2 point, float notches) {
    // The wheel event carries no place, so a pointer move has to set it first.
    Input::Feed::PointerMove(point);
    Input::Feed::Wheel({0, notches});
    Input::Feed::PointerGone();
    Step();
}

void UiDriver::Type(InputField& field, std::string_view text) {
    // The tap runs frames in which the field may be destroyed, so the reference is tested before
    // it is used again.
    const Ref<InputField> tapped = field;
    Tap(field);
    if (!tapped || !tapped->IsFocused()) Fail("The field did not take the focus");
    // Both keys are only queued here; they are handled in the same frame as the new text, ahead of
    // it.
    Input::Feed::KeyDown(Key::SelectAll);
    Input::Feed::KeyDown(Key::Delete);
    Type(text);
}

void UiDriver::Type(std::string_view text) {
    if (!InputField::Focused()) Fail("No field has the focus");
    // Each code point becomes an event of its own, and all of them arrive in one frame.
    for (const char32_t character : Text::Decode(text)) Input::Feed::Type(Text::Encode({&character, 1}));
    Step();
}

void UiDriver::PressKey(Key key, bool shift) {
    Input::Feed::KeyDown(key, shift);
    Step();
}

void UiDriver::SetScreen(int width, int height, Insets covered) {
    Screen::Set(width, height, covered);
    Step();
}

void UiDriver::SetFocus(bool focused) {
    Lifecycle::FocusChanged().Raise(focused);
    Step();
}

void UiDriver::SetPaused(bool paused) {
    // The time away is skipped before the listeners hear of the return and before the next frame
    // runs.
    if (!paused) Clock::SkipTimeAway();
    Lifecycle::PauseChanged().Raise(paused);
    if (!paused) Step();
}

void UiDriver::PauseFor(double seconds) {
    SetPaused(true);
    Time.Advance(seconds);
    SetPaused(false);
}

void UiDriver::Fail(const std::string& problem) const {
    std::string message = problem + ". On the screen:";
    // Line breaks inside a text are written out, so that each text stays on one line of the
    // message.
    for (const std::string& text : VisibleTexts()) message += "\n  " + Text::Replace(text, "\n", "\\n");
    throw Error(message, "DriverError");
}

}  // namespace Devaze::Testing
