/*
 * Keeps the tree of 3D objects and their transforms. World matrices are not stored but multiplied
 * up the parent chain at each call, so moving a parent needs no update below it. Changes ask for a
 * new frame only where the object can be seen.
 */
#include "platform/gfx/Object3D.h"

#include <glm/matrix.hpp>

#include "platform/gfx/Camera.h"
#include "platform/gfx/Layer.h"

namespace Devaze::Platform {

Object3D& Object3D::Adopt(std::string_view name, std::unique_ptr<Object3D> child) {
    child->_name = name;
    child->_parent = this;
    // The child may bring a subtree: one with 3 descendants adds 4 to this object and to each one
    // above it.
    for (Object3D* above = this; above; above = above->_parent) above->_descendantCount += 1 + child->_descendantCount;
    Redraw();
    return *_children.emplace_back(std::move(child));
}

Object3D* Object3D::Find(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (Object3D* found = child->Find(name)) return found;
    }
    return nullptr;
}

void Object3D::Redraw() const {
    if (IsShown()) Layer::Invalidate();
}

void Object3D::SetActive(bool active) {
    if (active == _active) return;
    _active = active;
    // Asks the parent, because an object just switched off is no longer shown itself, yet its
    // disappearance needs a frame.
    if (!_parent || _parent->IsShown()) Layer::Invalidate();
}

void Object3D::SetPosition(Vec3 position) {
    Change(_position, position);
}

void Object3D::SetRotation(Vec3 degrees) {
    Change(_rotation, RotationOf(degrees));
}

void Object3D::SetScale(Vec3 scale) {
    Change(_scale, scale);
}

glm::mat4 Object3D::LocalMatrix() const {
    return {{_rotation[0] * _scale.x, 0}, {_rotation[1] * _scale.y, 0}, {_rotation[2] * _scale.z, 0}, {_position, 1}};
}

glm::mat4 Object3D::WorldMatrix() const {
    return _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

void Object3D::SetWorldPosition(Vec3 world) {
    const glm::mat4 parent = _parent ? _parent->WorldMatrix() : glm::mat4(1);
    // A zero scale above makes the determinant 0, and then there is no inverse.
    if (glm::determinant(parent) != 0) SetPosition(glm::inverse(parent) * glm::vec4(world, 1));
}

}  // namespace Devaze::Platform
