#pragma once

#include <span>

namespace Devaze::Platform {

class DrawList;

/// Something that draws over the whole screen: a canvas or a 3D scene. Live layers are drawn by rising sort order,
/// and by age among equals.
class Layer {
public:
    explicit Layer(int sortOrder);
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    virtual ~Layer();

    virtual void Draw(DrawList& list) = 0;

    /// From back to front.
    static std::span<Layer* const> All();

    /// Something visible changed, so the next frame must be drawn.
    static void Invalidate();
    /// For the frame loop: whether anything changed since the last call.
    static bool TakeInvalid();

private:
    int _sortOrder;
};

}  // namespace Devaze::Platform
