/*
 * Follows one pointer from hover through press to either a tap or a scroll. A press copies the
 * hovered chain, and that copy receives the later hooks wherever the pointer goes. Once the
 * movement is long enough, a scroll view may take over, which ends the press and rules out the
 * tap. Handlers run in the middle of these steps, so nodes are tested again after calls that could
 * have hidden or destroyed them.
 */
#include "platform/widgets/Pointer.h"

#include <algorithm>

#include "platform/gfx/Screen.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/InputField.h"

namespace Devaze::Platform {
namespace {

/// How far a press moves before it is a drag: pixels, and more on a screen above 1080 high.
constexpr float kDragThreshold = 10;

template <class T>
Ref<T> Innermost(std::span<const Ref<Node>> chain) {
    for (const Ref<Node>& node : chain) {
        if (T* found = dynamic_cast<T*>(node.Get())) return *found;
    }
    return {};
}

template <class... Args>
void Tell(const Ref<Node>& node, void (Behaviour::*hook)(Args...), Args... args) {
    // The conditions are read anew for each behaviour, as the last hook may have hidden or freed
    // the node or changed its list. A hidden node is told nothing, not even that the pointer left
    // or was released.
    for (size_t i = 0; node && node->IsShown() && i < node->Behaviours().size(); ++i) {
        Guarded([&] { (*node->Behaviours()[i].*hook)(args...); });
    }
}

}  // namespace

void Pointer::RefreshHover() {
    std::swap(_hovered, _hoveredBefore);
    _hovered.clear();
    // During a scroll nothing counts as hovered, so rows passing under the pointer do not light
    // up.
    const bool hovers = _present && !_dragged;
    for (Node* node = hovers ? Input::NodeAt(_position) : nullptr; node; node = node->Parent()) {
        _hovered.emplace_back(*node);
    }

    const Ref<Control> control = Innermost<Control>(_hovered);
    if (_hoveredControl && _hoveredControl != control) _hoveredControl->SetHovered(false);
    _hoveredControl = control;
    if (control) control->SetHovered(true);

    for (const Ref<Node>& node : _hoveredBefore) {
        // Going from an icon to the row around it tells only the icon, because the row is in both
        // chains.
        if (std::ranges::find(_hovered, node) == _hovered.end()) Tell(node, &Behaviour::OnPointerLeave);
    }
}

void Pointer::Move(Vec2 point) {
    const bool moved = std::exchange(_position, point) != point;
    _present = true;
    if (!moved) return;

    // Comes first so that the move that crosses the threshold already goes to the view. That view
    // starts from the press point and is then dragged to `point`, so the distance covered so far
    // is not lost.
    BeginScrollIfDragged();
    if (_dragged) {
        _dragged->DragTo(point);
    } else if (Control* control = HeldControl()) {
        control->OnDrag(point);
    }
}

void Pointer::Down(Vec2 point) {
    // Ends a press whose release never came. It also empties `_pressed`, so the jump to the new
    // point below cannot start a scroll.
    Release();
    Move(point);
    RefreshHover();
    _down = true;
    _downAt = point;
    _pressed = _hovered;

    const Ref<Control> control = _hoveredControl;
    if (InputField* field = InputField::Focused(); field && field != control.Get()) field->Unfocus();
    for (const Ref<Node>& node : _pressed) {
        if (auto* view = dynamic_cast<ScrollView*>(node.Get())) view->SetVelocity(0);
        Tell(node, &Behaviour::OnPointerDown, point);
    }
    // Tested only now, since the hooks above may have hidden or disabled the control.
    if (control && control->IsShown() && control->IsEnabled()) {
        _pressedControl = control;
        control->SetPressed(true);
        control->OnPress(point);
    }
}

void Pointer::Up(Vec2 point) {
    Move(point);
    RefreshHover();
    // Must be settled before `Release`, which forgets the pressed control. The tap itself comes
    // last, when the control is no longer pressed and the hooks have run.
    const Ref<Control> tapped = IsOnHeldControl() ? _pressedControl : Ref<Control>();
    Release();
    if (tapped && tapped->IsShown() && tapped->IsEnabled()) tapped->OnTap();
}

void Pointer::Gone() {
    Release();
    _present = false;
    RefreshHover();
}

void Pointer::Wheel(Vec2 notches) {
    RefreshHover();
    if (const Ref<ScrollView> view = Innermost<ScrollView>(_hovered)) view->Wheel(notches);
}

// The innermost pressed view that runs the way of the movement, or else the innermost of any.
ScrollView* Pointer::ScrollViewFor(Vec2 movement) const {
    using Axis = ScrollOptions::Axis;
    const Axis axis = std::abs(movement.x) > std::abs(movement.y) ? Axis::Horizontal : Axis::Vertical;
    for (const Ref<Node>& node : _pressed) {
        auto* view = dynamic_cast<ScrollView*>(node.Get());
        if (view && view->Options().axis == axis) return view;
    }
    return Innermost<ScrollView>(_pressed).Get();
}

bool Pointer::HasDragged() const {
    // The distance is a straight line from the press, so coming back undoes it. The threshold is
    // 20 pixels on a screen 2160 high and stays 10 on one 720 high.
    return glm::distance(_position, _downAt) >= kDragThreshold * std::max(1.f, Screen::Height() / 1080.f);
}

void Pointer::BeginScrollIfDragged() {
    if (!HasDragged()) return;
    if (const Control* control = HeldControl(); control && control->KeepsDrags()) return;
    ScrollView* view = ScrollViewFor(_position - _downAt);
    if (!view || !view->IsShown()) return;

    _dragged = *view;
    // The view is stored first because this clears `_pressed`, and tested again afterwards because
    // the hooks may destroy it.
    EndPress();
    if (_dragged && _dragged->IsShown()) _dragged->BeginDrag(_downAt);
}

Control* Pointer::HeldControl() const {
    return _pressedControl && _pressedControl->_pressed ? _pressedControl.Get() : nullptr;
}

bool Pointer::IsOnHeldControl() const {
    const Control* control = HeldControl();
    if (!control) return false;
    if (_hoveredControl == _pressedControl) return true;
    // A button that shrinks when pressed slips from under a pointer that rests near its edge.
    return !HasDragged() && !control->ScreenRect().Contains(_position);
}

void Pointer::EndPress() {
    if (_pressedControl) _pressedControl->SetPressed(false);
    _pressedControl = {};
    for (const Ref<Node>& node : _pressed) Tell(node, &Behaviour::OnPointerUp, _position);
    _pressed.clear();
}

void Pointer::Release() {
    _down = false;
    if (_dragged) _dragged->EndDrag();
    _dragged = {};
    // After a scroll this finds nothing left to end, so the nodes are not told of the release
    // twice.
    EndPress();
}

}  // namespace Devaze::Platform
