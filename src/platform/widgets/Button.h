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

protected:
    /// Heard only while the control is enabled. Points are in screen pixels.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    /// The press ended over the control, and no scroll view had taken it.
    virtual void OnTap() {}
    /// True when a drag that starts on the control is its own, even inside a scroll view.
    virtual bool KeepsDrags() const { return false; }
    virtual void OnDisabled() {}
    void OnHidden() override;

    /// Sends the state tints to another image than the control's own.
    void SetTintTarget(Image& target);

private:
    friend class Pointer;

    void SetHovered(bool hovered);
    void SetPressed(bool pressed);
    Color StateTint() const;
    void BeginFade();
    void EndFade();
    void ShowTint();

    StateTints _tints;
    Ref<Image> _tintTarget;
    Color _fadeFrom = kWhite;
    float _fade = 1;
    bool _ticking = false;
    bool _enabled = true;
    bool _hovered = false;
    bool _pressed = false;
};

class Button : public Control {
public:
    /// Listeners are called in the order they were added, for as long as the button lives.
    Button& OnClick(std::function<void()> listener);

    /// The first label inside the button. Throws when there is none.
    Label& Caption();
    Button& SetText(std::string_view text);

private:
    void OnTap() override { _clicked.Raise(); }

    Event<> _clicked;
};

}  // namespace Devaze::Platform
