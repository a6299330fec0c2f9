/*
 * Animates nodes by rewriting their position, scale, rotation or alpha on each tick. `Press` and
 * `FadeSlideIn` stop writing once they reach their end, while `Drift` computes each pose straight
 * from the clock.
 */
#include "ui/kit/MenuFx.h"

#include <utility>

#include "platform/core/Clock.h"

namespace Devaze::Game::MenuFx {

void Press::OnPointerDown(Vec2) {
    Node& node = Owner();
    // Moves the pivot to the centre without moving the picture: for a pivot of (0, 1) and a size
    // of 200 by 100, the position shifts by (100, -50).
    node.SetPosition(node.Position() + (Anchor::Center - node.Pivot()) * node.Size());
    node.SetPivot(Anchor::Center);
    _target = Down;
}

void Press::Tick() {
    if (_scale == 1 && _target == 1) return;
    // The exponential makes the speed independent of the frame rate; at 60 frames a second each
    // step covers about 31% of the rest.
    _scale = Lerp(_scale, _target, 1 - std::exp(-22 * Clock::UnscaledDelta()));
    Owner().SetScale(_scale);
    // The easing only creeps towards 1, so it is ended here and ticks become idle.
    if (_target == 1 && _scale > 0.998f) Rest();
}

void Press::Rest() {
    if (_scale != 1) Owner().SetScale(1);
    _scale = _target = 1;
}

void FadeSlideIn::OnEnable() {
    // Taken once, since a node hidden in mid-slide would otherwise record a displaced position as
    // its base.
    if (!_base) _base = Owner().Position();
    _progress = 0;
    Apply();
}

void FadeSlideIn::Tick() {
    if (_progress >= 1) return;
    _progress += Clock::UnscaledDelta() / std::max(Duration, 0.05f);
    Apply();
}

void FadeSlideIn::Apply() {
    const float left = 1 - Clamp01(_progress);
    // Cubic ease-out: at half progress it is 0.875, which leaves the node 4.5 below its place for
    // a slide of 36.
    const float eased = 1 - left * left * left;
    Owner().SetGroupAlpha(eased);
    Owner().SetPosition(*_base - Vec2(0, (1 - eased) * Slide));
}

void Drift::Tick() {
    for (const Item& item : _items) {
        const double angle = Clock::Unscaled() * item.speed + item.phase;
        item.node->SetPosition(Vec2(std::sin(angle), std::cos(0.8 * angle)) * item.amplitude);
        item.node->SetRotation(std::sin(0.6 * angle) * 7 + item.rotation);
    }
}

void WhenFirstShown(Node& node, std::function<void()> action) {
    struct Once : Behaviour {
        void OnEnable() override {
            // Emptied before it runs, so later enables do nothing.
            if (action) std::exchange(action, nullptr)();
        }
        std::function<void()> action;
    };
    if (node.IsShown()) return action();
    node.Attach<Once>().action = std::move(action);
}

}  // namespace Devaze::Game::MenuFx
