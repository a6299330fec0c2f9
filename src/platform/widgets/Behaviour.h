#pragma once

#include "platform/core/Math.h"

namespace Devaze::Platform {

class Node;

/// Code attached to a node with `Node::Attach`. It lives as long as the node, and hears nothing while the node is
/// not shown.
class Behaviour {
public:
    Behaviour() = default;
    Behaviour(const Behaviour&) = delete;
    Behaviour& operator=(const Behaviour&) = delete;
    virtual ~Behaviour();

    /// Not yet known in the constructor.
    Node& Owner() const { return *_owner; }

    /// The node became shown; also called on attaching to a node that is.
    virtual void OnEnable() {}
    /// The node was hidden or destroyed. Not called when the whole canvas goes.
    virtual void OnDisable() {}

    virtual void Tick() {}
    /// After every tick and routine of the frame.
    virtual void LateTick() {}

    /// Heard when the node under the pointer is this one or lies inside it. Points are in screen pixels.
    virtual void OnPointerDown(Vec2 /*point*/) {}
    /// The press that `OnPointerDown` reported ended, wherever the pointer is, or a drag took it over.
    virtual void OnPointerUp(Vec2 /*point*/) {}
    virtual void OnPointerLeave() {}

    /// For the frame loop: calls `Tick` or `LateTick` of every behaviour whose node is shown.
    static void CallAll(void (Behaviour::*tick)());

private:
    friend class Node;

    /// Calls `OnEnable` or `OnDisable` if the node's state is not the one last heard of.
    void FollowOwner();

    Node* _owner = nullptr;
    bool _enabled = false;
    bool _listed = false;
};

}  // namespace Devaze::Platform
