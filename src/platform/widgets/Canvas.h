#pragma once

#include "platform/gfx/Layer.h"
#include "platform/widgets/Node.h"

namespace Devaze::Platform {

/// The top of a widget tree, covering the screen. It is always `height` units high, and as wide as the screen's
/// shape makes it. Its owner holds it by value or by `unique_ptr`.
class Canvas final : public Node, public Layer {
public:
    explicit Canvas(int sortOrder, float height = 1080);
    ~Canvas() override;

    /// Screen pixels per unit.
    float ScaleFactor() const;

    /// The frontmost of its nodes that takes taps at a screen point, or null.
    Node* NodeAt(Vec2 point);

    void Draw(DrawList& list) override;

private:
    Pose Surroundings() const override;

    float _height;
};

}  // namespace Devaze::Platform
