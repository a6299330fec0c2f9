#pragma once

#include "platform/gfx/Camera.h"
#include "platform/gfx/Drawable3D.h"
#include "platform/gfx/Layer.h"

namespace Devaze::Platform {

/// A tree of 3D objects seen through one camera, projected on the CPU. While its root is active it fills the screen
/// with its background, so it belongs behind every other layer.
class Scene3D final : public Layer {
public:
    Scene3D(int sortOrder, Color background) : Layer(sortOrder), _background(background) {}

    Object3D& Root() { return _root; }
    const Object3D& Root() const { return _root; }

    const Camera& MainCamera() const { return _camera; }
    void SetMainCamera(const Camera& camera);

    void Draw(DrawList& list) override;

private:
    struct Visible {
        const Drawable3D* object;
        glm::mat4x3 toScreen;
        int depthStep;
    };

    void Collect(const Object3D& object, const glm::mat4x3& parentToScreen);

    Color _background;
    Camera _camera;
    Object3D _root;
    std::vector<Visible> _visible;
};

}  // namespace Devaze::Platform
