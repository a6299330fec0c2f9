/*
 * Turns pointer and keyboard events into calls on the pointer and the focused field, one batch at
 * a time. The Feed functions append to a queue; Widgets::DispatchInput clears the flags of the
 * last frame, applies the queue in order and then refreshes the hover. KeyPressed, PointerPressed
 * and PointerReleased read those flags, which last until the next dispatch.
 */
#include "platform/widgets/Input.h"

#include <bitset>

#include "platform/core/ProcessState.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widgets.h"

namespace Devaze::Platform {
namespace {

struct Happening {
    enum class Kind { Move, Down, Up, Gone, Wheel, Key, Text };

    Kind kind;
    Vec2 point{};
    Key key = Key::Back;
    bool shift = false;
    std::string text;
};

struct ThisFrame {
    // One bit for each key, sized by Key::Paste as the last enumerator. A key added after it needs
    // a new size here, or set and test throw.
    std::bitset<static_cast<size_t>(Key::Paste) + 1> keys;
    bool pressed = false;
    bool released = false;
};

std::vector<Happening> queue;
ThisFrame thisFrame;
Pointer pointer;

const ProcessState forgetOnRestart([] {
    queue.clear();
    thisFrame = {};
    pointer = {};
});

void PressKey(Key key, bool shift) {
    InputField* field = InputField::Focused();
    // While a field has the focus, Back ends the editing and KeyPressed does not report it. Other
    // keys are both reported and passed to the field.
    const bool onlyEndsEditing = field && key == Key::Back;
    if (!onlyEndsEditing) thisFrame.keys.set(static_cast<size_t>(key));
    if (field) field->Press(key, shift);
}

void Apply(const Happening& happening) {
    using Kind = Happening::Kind;
    switch (happening.kind) {
        case Kind::Move: return pointer.Move(happening.point);
        case Kind::Down: thisFrame.pressed = true; return pointer.Down(happening.point);
        // Asked before Up runs, so that only the end of a held press counts as a release. Gone
        // leaves the flag alone.
        case Kind::Up: thisFrame.released |= pointer.IsDown(); return pointer.Up(happening.point);
        case Kind::Gone: return pointer.Gone();
        case Kind::Wheel: return pointer.Wheel(happening.point);
        case Kind::Key: return PressKey(happening.key, happening.shift);
        case Kind::Text:
            if (InputField* field = InputField::Focused()) field->Type(happening.text);
            return;
    }
}

}  // namespace

void Widgets::DispatchInput() {
    thisFrame = {};
    // What handlers feed during the loop lies beyond this count and waits for the next dispatch.
    // With 3 queued and 1 added meanwhile, the erase below removes 3 and keeps 1.
    const size_t count = queue.size();
    for (size_t i = 0; i < count; ++i) {
        const Happening happening = std::move(queue[i]);  // a handler may feed more
        Guarded([&] { Apply(happening); });
    }
    queue.erase(queue.begin(), queue.begin() + count);
    pointer.RefreshHover();
}

namespace Input {

bool KeyPressed(Key key) {
    return thisFrame.keys.test(static_cast<size_t>(key));
}

bool PointerPressed() {
    return thisFrame.pressed;
}

bool PointerReleased() {
    return thisFrame.released;
}

Vec2 PointerPosition() {
    return pointer.Position();
}

Node* NodeAt(Vec2 point) {
    const auto layers = Layer::All();
    // Runs from the last layer to the first, so a later layer wins. Layers that are not a Canvas
    // are passed over.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto* canvas = dynamic_cast<Canvas*>(*layer);
        if (Node* node = canvas ? canvas->NodeAt(point) : nullptr) return node;
    }
    return nullptr;
}

void Feed::PointerMove(Vec2 point) {
    queue.push_back({Happening::Kind::Move, point});
}

void Feed::PointerDown(Vec2 point) {
    queue.push_back({Happening::Kind::Down, point});
}

void Feed::PointerUp(Vec2 point) {
    queue.push_back({Happening::Kind::Up, point});
}

void Feed::PointerGone() {
    queue.push_back({Happening::Kind::Gone});
}

void Feed::Wheel(Vec2 notches) {
    queue.push_back({Happening::Kind::Wheel, notches});
}

void Feed::KeyDown(Key key, bool shift) {
    queue.push_back({.kind = Happening::Kind::Key, .key = key, .shift = shift});
}

void Feed::Type(std::string_view text) {
    queue.push_back({.kind = Happening::Kind::Text, .text = std::string(text)});
}

}  // namespace Input
}  // namespace Devaze::Platform
