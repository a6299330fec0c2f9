#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace Devaze::Platform {

/// What a control's own image is multiplied by in each state. A change fades in 0.1 s.
struct StateTints {
    Color normal = kWhite;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    /// For a control that must not change its look.
    static constexpr StateTints None() { return {kWhite, kWhite, kWhite, kWhite}; }
};

/// An image that reacts to the pointer. A tap on a child that takes taps reaches it too.
class Control : public Image {
public:
    Control();

    /// A disabled control still swallows taps.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    const StateTints& Tints() const { return _tints; }
    void SetTints(const StateTints& tints);

private:
    StateTints _tints;
    bool _enabled = true;
};

class Button : public Control {
public:
    /// Listeners are called in the order they were added, for as long as the button lives.
    Button& OnClick(std::function<void()> listener);
    void ClearListeners() { _clicked.Clear(); }

    /// The first label inside the button. Throws when there is none.
    Label& Caption();
    Button& SetText(std::string_view text);

private:
    Event<> _clicked;
};

}  // namespace Devaze::Platform
