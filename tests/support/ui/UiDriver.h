#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/host/Device.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/InputField.h"

namespace Devaze::Testing {

using namespace Platform;

/// A device that remembers what it was asked to do.
class RecordingDevice final : public Device {
public:
    void Vibrate() override { ++Vibrations; }

    std::vector<std::string> OpenedUrls;
    int Vibrations = 0;

private:
    void Browse(const std::string& url) override { OpenedUrls.push_back(url); }
};

/// An output that remembers what it was asked to play.
class RecordingAudio final : public AudioOutput {
public:
    struct Sound {
        std::string name;
        float volume = 1;
        float pitch = 1;
    };

    void Play(int, const ClipPtr& clip, float volume, float pitch) override {
        Played.push_back({clip->name, volume, pitch});
    }
    /// How often the clip of that name was played.
    int Count(std::string_view name) const;

    std::vector<Sound> Played;
};

/// Runs frames on a manual clock and acts as a player does: it reads the screen, and taps through the real hit test.
/// What cannot be done throws an `Error` that lists what is on the screen. One driver lives at a time.
///
/// A text matches a label that contains it. Among several matches the order of preference is: the whole text, inside
/// a control, in sight without scrolling, frontmost. Points are screen pixels from the bottom left.
class UiDriver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    /// Takes the screen as it is, and leaves it at 1920 × 1080 when it goes.
    UiDriver();
    UiDriver(const UiDriver&) = delete;
    UiDriver& operator=(const UiDriver&) = delete;
    virtual ~UiDriver();

    /// Makes an object that lives as long as the driver. Kept objects go after all tasks have ended, newest first.
    template <class T, class... Args>
    T& Keep(Args&&... args) {
        const auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        _kept.push_back(kept);
        return *kept;
    }

    // Time

    /// One frame of that length.
    void Step(double seconds = kFrameSeconds);
    /// Frames for that long. They grow coarser after the first seconds, so a wait of minutes is cheap.
    void Wait(double seconds);
    /// Frames until the condition holds; none if it already does. `what` names it in the failure.
    void WaitUntil(const std::function<bool()>& condition, double limit = 10, std::string_view what = "a condition");
    void WaitFor(std::string_view text, double limit = 10);
    void WaitUntilGone(std::string_view text, double limit = 10);

    // Looking

    /// The texts a player can read, without markup, from back to front.
    std::vector<std::string> VisibleTexts() const;
    /// Whether one of them contains the text.
    bool Sees(std::string_view text) const;
    bool SeesExactly(std::string_view text) const;
    /// Whether a node is shown, on the screen, and not faded out, clipped away or covered.
    bool Sees(const Node& node) const;

    /// The rows of each shown list, from back to front. A list is a scroll view named "ListView", and its rows are
    /// the nodes that it scrolls.
    std::vector<int> ListRows() const;
    /// How many active nodes of that name the rows of the shown lists hold, a scroll away included.
    int ActiveInLists(std::string_view name) const;

    /// These also find what is scrolled out of sight.
    Label& FindLabel(std::string_view text) const;
    /// The control that bears the text.
    Control& Find(std::string_view text) const;
    /// The field with that placeholder, whether or not something is typed over it.
    InputField& FindField(std::string_view placeholder) const;
    /// The frontmost shown node of that name and type; one that a player can see comes first.
    template <class T = Node>
    T& FindNamed(std::string_view name) const {
        return static_cast<T&>(FindNode(name, [](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }

    // Acting. Each takes a few frames, and leaves no pointer on the screen.

    /// Gives a text that is not there yet a moment to appear, as a page that fades in needs.
    void Tap(std::string_view text);
    /// Scrolls the node into view first. Throws when something else would take the tap.
    void Tap(Node& node);
    void Tap(Vec2 point);
    /// Of several equal texts, taps the one nearest to another text: the button of one row of a list.
    void TapNear(std::string_view text, std::string_view neighbour);
    /// The pointer moves evenly and is released while it moves, which throws a list; `hold` rests it first.
    void Drag(Vec2 from, Vec2 to, double seconds = 0.25, double hold = 0);
    /// Notches; positive scrolls towards the top.
    void Wheel(Vec2 point, float notches);
    /// Moves the scroll views around a node until its middle is in sight.
    void ScrollTo(Node& node);

    /// Taps the field and types over what it holds.
    void Type(std::string_view placeholder, std::string_view text);
    void Type(InputField& field, std::string_view text);
    /// Types at the caret of the field that has the focus.
    void Type(std::string_view text);
    void PressKey(Key key, bool shift = false);
    void Back() { PressKey(Key::Back); }

    // The host

    /// `covered` is what notches and system bars take from each side.
    void SetScreen(int width, int height, Insets covered = {});
    void SetFocus(bool focused);
    /// No frames run in a pause: move `Time` on to spend it.
    void SetPaused(bool paused);
    /// Pauses, lets that much real time pass, and comes back.
    void PauseFor(double seconds);

    /// Throws the problem together with what is on the screen.
    [[noreturn]] void Fail(const std::string& problem) const;

    ManualTime Time;
    RecordingDevice Machine;
    RecordingAudio Sounds;
    /// Called around every frame: where a tool draws or measures.
    std::function<void()> BeforeFrame;
    std::function<void()> AfterFrame;

private:
    Node& FindNode(std::string_view name, bool (*isWanted)(Node&)) const;
    Vec2 PointToTap(Node& node) const;

    std::vector<std::shared_ptr<void>> _kept;
};

}  // namespace Devaze::Testing
