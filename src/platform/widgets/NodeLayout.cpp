/*
 * Works out where a node lies from its anchors, size, pivot and turn whenever it is asked, by
 * climbing to the root and computing back down. Setters store values and ask for a frame;
 * rectangles and poses are not kept. What is kept is a stack's arrangement of its children, filed
 * under the width it was made for, and made again once that width is reset or differs.
 */
#include "platform/widgets/Node.h"
#include "platform/widgets/Pose.h"
#include "platform/widgets/Stack.h"

namespace Devaze::Platform {

void Node::SetAnchors(Vec2 min, Vec2 max) {
    Change(_anchorMin, min);
    Change(_anchorMax, max);
}

void Node::SetPivot(Vec2 pivot) {
    Change(_pivot, pivot);
}

void Node::SetPosition(Vec2 position) {
    Change(_position, position);
}

void Node::SetSize(Vec2 size) {
    if (!Change(_size, size)) return;
    // Needed even when the width stays the same: under `fitHeight` the height just set has to give
    // way to the content's again.
    if (_stack) _stack->width.reset();
    Reflow();
}

void Node::SetScale(Vec2 scale) {
    Change(_scale, scale);
}

void Node::SetRotation(float degrees) {
    Change(_rotation, degrees);
}

void Node::SetYaw(float degrees) {
    Change(_yaw, degrees);
}

Vec2 Node::OffsetMin() const {
    return _position - _size * _pivot;
}

Vec2 Node::OffsetMax() const {
    return _position + _size * (1.f - _pivot);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    // The size goes first because the position is reckoned from it. Insets of 10 all round arrive
    // as (10, 10) and (-10, -10), so the size becomes (-20, -20) and, with a central pivot, the
    // position (0, 0).
    SetSize(max - min);
    SetPosition(min + _size * _pivot);
}

void Node::Pin(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size) {
    SetAnchors(anchor, anchor);
    SetPivot(pivot);
    SetPosition(position);
    SetSize(size);
}

void Node::Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets) {
    SetAnchors(anchorMin, anchorMax);
    SetOffsets({insets.left, insets.bottom}, {-insets.right, -insets.top});
}

void Node::SetVerticalLayout(const VerticalLayout& layout) {
    _stack = std::make_unique<Stack>(Stack{layout});
    Redraw();
    Reflow();
}

void Node::Reflow() const {
    // The climb ends at the first ancestor without a stack, whose height the base
    // `PreferredHeightAt` takes from `_size` and not from its children.
    for (const Node* above = _parent; above && above->_stack; above = above->_parent) above->_stack->width.reset();
}

float Node::PreferredHeightAt(float width) const {
    if (!_stack) return _size.y;
    const auto& [padding, spacing, fitHeight] = _stack->layout;
    float height = padding.top + padding.bottom;
    // Zero for the first active child, so spacing falls only between rows: three rows of 20 with
    // spacing 5 and padding 10 above and below need 90.
    float gap = 0;
    for (const auto& child : _children) {
        if (!child->_active) continue;
        height += gap + child->PreferredHeightAt(width - padding.left - padding.right);
        gap = spacing;
    }
    return height;
}

// Whatever made the stack out of date has already asked for a new frame, so the fields are set directly.
void Node::StackChildren(float width) const {
    const auto& [padding, spacing, fitHeight] = _stack->layout;
    const float rowWidth = width - padding.left - padding.right;
    float top = padding.top;
    for (const auto& child : _children) {
        if (!child->_active) continue;
        child->_anchorMin = child->_anchorMax = Anchor::TopLeft;
        child->_size = {rowWidth, child->PreferredHeightAt(rowWidth)};
        // The row's bottom-left corner plus the way to its pivot, counted down from the parent's
        // top. With 10 used above, a row of 20 and a central pivot, the bottom is at -30 and the
        // position at -20.
        child->_position = Vec2(padding.left, -top - child->_size.y) + child->_size * child->_pivot;
        top += child->_size.y + spacing;
    }
    if (fitHeight) _size.y = PreferredHeightAt(width);
    _stack->width = width;
}

Vec2 Node::ExtentIn(Vec2 parentExtent) const {
    const Vec2 span = parentExtent * (_anchorMax - _anchorMin);
    if (!_stack) return span + _size;
    // Must run before `_size` is read below, since stacking may rewrite its height. A reset width
    // is unequal to a number, so it leads to a new arrangement.
    if (const float width = span.x + _size.x; _stack->width != width) StackChildren(width);
    return Vec2(span.x, _stack->layout.fitHeight ? 0 : span.y) + _size;
}

Vec2 Node::Extent() const {
    // The parent's extent comes first: if it stacks its children, working it out may rewrite this
    // node's anchors, size and position, which `ExtentIn` then reads.
    return ExtentIn(_parent ? _parent->Extent() : Surroundings().rect.Size());
}

Rect Node::LocalRect() const {
    const Vec2 extent = Extent();
    return {-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y};
}

Pose Node::Surroundings() const {
    return {};
}

Pose Node::PoseIn(const Pose& parent) const {
    const Vec2 extent = ExtentIn(parent.rect.Size());
    const Vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    const Vec2 origin = parent.rect.Min() + parent.rect.Size() * anchor + _position;

    Vec2 right{_scale.x, 0};
    Vec2 up{0, _scale.y};
    if (_rotation != 0 || _yaw != 0) {
        const float sine = std::sin(_rotation * kDegToRad);
        const float cosine = std::cos(_rotation * kDegToRad);
        // Yaw scales only the x of both turned axes: 60 degrees halves it, 180 mirrors it.
        const Vec2 foreshortening{std::cos(_yaw * kDegToRad), 1};
        right = Vec2(cosine, sine) * _scale.x * foreshortening;
        up = Vec2(-sine, cosine) * _scale.y * foreshortening;
    }

    // Axes are directions, so they take the parent's turn and scale but not its origin; the
    // pivot's point below goes through the whole mapping.
    const auto turned = [&](Vec2 axis) { return parent.placement[0] * axis.x + parent.placement[1] * axis.y; };
    return {Placement(turned(right), turned(up), Vec3(parent.ToScreen(origin), 1)),
            {-_pivot.x * extent.x, -_pivot.y * extent.y, extent.x, extent.y}};
}

Pose Node::CurrentPose() const {
    return PoseIn(_parent ? _parent->CurrentPose() : Surroundings());
}

Vec2 Node::ToScreen(Vec2 local) const {
    return CurrentPose().ToScreen(local);
}

Vec2 Node::FromScreen(Vec2 point) const {
    return CurrentPose().FromScreen(point);
}

Rect Node::ScreenRect() const {
    const Pose pose = CurrentPose();
    return pose.Bounds(pose.rect);
}

Rect Node::ScreenRectOf(Rect local) const {
    return CurrentPose().Bounds(local);
}

}  // namespace Devaze::Platform
