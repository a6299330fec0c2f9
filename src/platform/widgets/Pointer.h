#pragma once

#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/ScrollView.h"

namespace Devaze::Platform {

/// Turns what the pointer does into hovers, presses, taps and drags. Any call out may change the trees, so it holds
/// nodes only by `Ref`.
class Pointer {
public:
    Vec2 Position() const { return _position; }
    bool IsDown() const { return _down; }

    void Move(Vec2 point);
    void Down(Vec2 point);
    void Up(Vec2 point);
    void Gone();
    void Wheel(Vec2 notches);
    /// Looks again at what is under the pointer: nodes move, appear and go while it rests.
    void RefreshHover();

private:
    /// A node and all above it, innermost first.
    using Chain = std::vector<Ref<Node>>;

    ScrollView* ScrollViewFor(Vec2 movement) const;
    bool HasDragged() const;
    void BeginScrollIfDragged();
    /// The pressed control, unless it was hidden or disabled meanwhile.
    Control* HeldControl() const;
    bool IsOnHeldControl() const;
    void EndPress();
    void Release();

    Vec2 _position{};
    bool _present = false;
    bool _down = false;
    Vec2 _downAt{};

    Chain _hovered;
    Chain _hoveredBefore;
    Chain _pressed;
    Ref<Control> _hoveredControl;
    Ref<Control> _pressedControl;
    Ref<ScrollView> _dragged;
};

}  // namespace Devaze::Platform
