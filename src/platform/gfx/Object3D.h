#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace Devaze::Platform {

class Drawable3D;

/// A place in a 3D scene, and the owner of what hangs under it. Objects live as long as their scene, so a plain
/// reference holds one. A new object is active, unturned and unscaled at its parent's origin.
class Object3D {
public:
    Object3D() = default;
    Object3D(const Object3D&) = delete;
    Object3D& operator=(const Object3D&) = delete;
    virtual ~Object3D() = default;

    template <std::derived_from<Object3D> T = Object3D, class... Args>
    T& Add(std::string_view name, Args&&... args) {
        return static_cast<T&>(Adopt(name, std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::string& Name() const { return _name; }
    Object3D* Parent() const { return _parent; }
    std::span<const std::unique_ptr<Object3D>> Children() const { return _children; }
    /// The first object of that name below this one, depth first; or null.
    Object3D* Find(std::string_view name) const;
    /// How many objects hang under it, at any depth.
    int DescendantCount() const { return _descendantCount; }

    /// Its own switch.
    bool IsActive() const { return _active; }
    /// It and every object above it are active.
    bool IsShown() const { return _active && (!_parent || _parent->IsShown()); }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    Vec3 Position() const { return _position; }
    Vec3 Scale() const { return _scale; }
    void SetPosition(Vec3 position);
    /// Degrees, as `RotationOf` reads them.
    void SetRotation(Vec3 degrees);
    /// A zero factor hides the object and all below it.
    void SetScale(Vec3 scale);
    void SetScale(float scale) { SetScale(Vec3(scale)); }

    /// Translation · rotation · scale.
    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
    Vec3 WorldPosition() const { return WorldMatrix()[3]; }
    /// Does nothing under a parent that is scaled to nothing.
    void SetWorldPosition(Vec3 world);

    virtual const Drawable3D* AsDrawable() const { return nullptr; }

protected:
    /// Stores a value, and asks for a new frame when that changes what is seen.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        Redraw();
        return true;
    }
    void Redraw() const;

private:
    Object3D& Adopt(std::string_view name, std::unique_ptr<Object3D> child);

    std::string _name;
    Object3D* _parent = nullptr;
    std::vector<std::unique_ptr<Object3D>> _children;
    int _descendantCount = 0;
    Vec3 _position{};
    glm::mat3 _rotation{1};
    Vec3 _scale{1};
    bool _active = true;
};

}  // namespace Devaze::Platform
