/*
 * Keeps a control's enabled, hovered and pressed state and shows it as a tint on its target image.
 * Hovering, pressing and enabling go through BeginFade, which a tick then carries on. Hiding the
 * control or replacing its tints or target jumps straight to the final tint.
 */
#include "platform/widgets/Button.h"

#include "platform/core/Clock.h"

namespace Devaze::Platform {
namespace {
constexpr float kFadeSeconds = 0.1f;
}

Control::Control() : _tintTarget(*this) {
    SetTakesTaps(true);
}

void Control::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    _pressed = false;
    BeginFade();
    if (!enabled) OnDisabled();
}

void Control::SetTints(const StateTints& tints) {
    _tints = tints;
    EndFade();
}

void Control::SetTintTarget(Image& target) {
    // The old target would otherwise keep the last state's tint for good.
    if (Image* before = _tintTarget.Get()) before->Change(before->_stateTint, kWhite);
    _tintTarget = target;
    EndFade();
}

void Control::SetHovered(bool hovered) {
    if (std::exchange(_hovered, hovered) != hovered) BeginFade();
}

void Control::SetPressed(bool pressed) {
    if (std::exchange(_pressed, pressed) != pressed) BeginFade();
}

void Control::OnHidden() {
    _hovered = _pressed = false;
    EndFade();
}

Color Control::StateTint() const {
    if (!_enabled) return _tints.disabled;
    return _pressed ? _tints.pressed : _hovered ? _tints.highlighted : _tints.normal;
}

void Control::BeginFade() {
    if (!IsShown() || !_tintTarget) return EndFade();
    // Starting from the tint now on show avoids a jump when the state changes in mid-fade.
    _fadeFrom = _tintTarget->_stateTint;
    _fade = 0;

    // Most controls never change state, so the tick is only added on the first fade.
    if (std::exchange(_ticking, true)) return;
    OnTick([this] {
        if (_fade >= 1) return;
        // A frame of 0.05 s adds about 0.5, so two such frames finish the fade. Overshooting 1 is
        // harmless, as ShowTint then takes the exact state tint.
        _fade += Clock::UnscaledDelta() / kFadeSeconds;
        ShowTint();
    });
}

void Control::EndFade() {
    _fade = 1;
    ShowTint();
}

void Control::ShowTint() {
    if (Image* target = _tintTarget.Get()) {
        target->Change(target->_stateTint, _fade >= 1 ? StateTint() : Lerp(_fadeFrom, StateTint(), _fade));
    }
}

Button& Button::OnClick(std::function<void()> listener) {
    _clicked.Add(std::move(listener));
    return *this;
}

Label& Button::Caption() {
    Label* caption = Find<Label>();
    if (!caption) throw Error("O botão não tem texto: " + Name());
    return *caption;
}

Button& Button::SetText(std::string_view text) {
    Caption().SetText(text);
    return *this;
}

}  // namespace Devaze::Platform
