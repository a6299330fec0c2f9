#pragma once

#include "platform/core/Routine.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game::CoringaFx {

/// Scales a node from that size to its own, overshooting on the way.
Routine Pop(Ref<Node> node, float from, float duration);

/// Makes a placed node scale about its middle, where it stands.
template <std::derived_from<Node> T>
T& AboutMiddle(T& node) {
    node.SetPosition(node.Position() + (Anchor::Center - node.Pivot()) * node.Size());
    node.SetPivot(Anchor::Center);
    return node;
}

/// Rains confetti over a layer of the stage's size. Each piece destroys itself when it has fallen.
void Confetti(UiKit& app, Node& layer, Routines& animations);

}  // namespace Devaze::Game::CoringaFx
