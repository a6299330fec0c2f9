/*
 * Ties a widget tree to the screen: hit tests and drawing both start from the pose in
 * Surroundings, so they agree on where nodes are.
 */
#include "platform/widgets/Canvas.h"

#include "platform/gfx/Screen.h"
#include "platform/widgets/Pose.h"

namespace Devaze::Platform {

Canvas::Canvas(int sortOrder, float height) : Layer(sortOrder), _height(height) {
    _name = "Canvas";
    _shown = true;
    Span(Anchor::BottomLeft, Anchor::TopRight);
}

Canvas::~Canvas() {
    FreeTree();
}

float Canvas::ScaleFactor() const {
    return Screen::Height() / _height;
}

Pose Canvas::Surroundings() const {
    const float scale = ScaleFactor();
    // On a 1280 by 720 screen, a height of 1080 gives a scale of 2/3 and a width of 1920 units.
    return {Placement(Vec3(scale, 0, 0), Vec3(0, scale, 0), Vec3(0, 0, 1)), {0, 0, Screen::Width() / scale, _height}};
}

Node* Canvas::NodeAt(Vec2 point) {
    return HitTest(Surroundings(), point);
}

void Canvas::Draw(DrawList& list) {
    if (!IsShown()) return;
    const Node* startAt = FindScreenCover(Surroundings());
    DrawTree({list, Surroundings()}, startAt);
}

}  // namespace Devaze::Platform
