/*
 * Drawing goes through the children in order and the two searches go in reverse, so what is
 * painted last is found first. Each step hands its pose to the children, which spares them the
 * climb to the root. `DrawTree` can begin at a given node, such as one from `FindScreenCover`, and
 * leave out the painting that comes before it.
 */
#include "platform/widgets/Node.h"
#include "platform/widgets/Pose.h"

// The walks down a tree that work out each node's pose on the way: drawing and the hit test.
namespace Devaze::Platform {
namespace {

float InnerRadius(Rect rect) {
    return std::min(rect.width, rect.height) / 2;
}

DrawList::Clip MaskClip(const Painting& painting, Node::Mask mask) {
    const auto& [placement, rect] = painting.pose;
    DrawList::Clip clip = painting.ClipTo(rect);
    if (mask == Node::Mask::Circle) {
        clip.circleCenter = painting.pose.ToScreen(rect.Center());
        // The longer axis sets the radius: a 100 × 60 rectangle scaled by 2 across and 1 up gives
        // 30 × 2 = 60 pixels.
        clip.circleRadius = InnerRadius(rect) * std::max(glm::length(placement[0]), glm::length(placement[1]));
    }
    return clip;
}

bool MaskAdmits(Node::Mask mask, Rect rect, Vec2 local) {
    if (mask == Node::Mask::Circle) return glm::distance(local, rect.Center()) <= InnerRadius(rect);
    return mask == Node::Mask::None || rect.Contains(local);
}

bool FillsScreen(const Pose& pose) {
    // The bounds of a turned rectangle take in corners it does not cover, so only an unturned one
    // can be judged by them.
    const bool upright = pose.placement[0].y == 0 && pose.placement[1].x == 0;
    if (!upright || !HasArea(pose.rect)) return false;
    constexpr Vec2 kRounding{0.05f, 0.05f};
    return Intersection(WholeScreen(), Inflated(pose.Bounds(pose.rect), kRounding)) == WholeScreen();
}

}  // namespace

// Nothing is drawn until the walk has come to `startAt`, which it then sets to null.
void Node::DrawTree(const Painting& parent, const Node*& startAt) const {
    if (startAt == this) startAt = nullptr;
    // Skips branches that do not hold the start. Its ancestors are still walked, unpainted,
    // because their pose, alpha and clip pass down to it.
    if (startAt && !startAt->IsInside(*this)) return;

    Painting painting{parent.list, PoseIn(parent.pose), parent.alpha * _groupAlpha, parent.clip};
    if (IsInvisible(painting.alpha) || painting.pose.IsCollapsed()) return;
    if (!startAt) Paint(painting);

    if (_mask != Mask::None) {
        painting.clip = MaskClip(painting, _mask);
        if (!HasArea(painting.clip->rect)) return;
        painting.list.SetClip(painting.clip);
    }
    for (const auto& child : _children) {
        if (child->_active) child->DrawTree(painting, startAt);
    }
    // Later siblings must not inherit this mask. The node's own painting came before the mask was
    // set, so it is not clipped by it either.
    if (_mask != Mask::None) painting.list.SetClip(parent.clip);
}

// The frontmost opaque node that fills the screen. Only nodes that fill it themselves are searched.
const Node* Node::FindScreenCover(const Pose& parent) const {
    // Any of these could let something behind show through the whole branch, so none of its nodes
    // can serve as a cover.
    if (!_active || _groupAlpha < 1 || _mask != Mask::None) return nullptr;
    const Pose pose = PoseIn(parent);
    if (pose.IsCollapsed() || !FillsScreen(pose)) return nullptr;
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (const Node* cover = (*child)->FindScreenCover(pose)) return cover;
    }
    return IsOpaque() ? this : nullptr;
}

Node* Node::HitTest(const Pose& parent, Vec2 point) {
    // A leaf that takes no taps is dismissed before its pose is computed, so `StopsTaps` is not
    // asked there.
    if (!_active || (_children.empty() && !_takesTaps)) return nullptr;
    const Pose pose = PoseIn(parent);
    // A collapsed pose maps each point to its origin, which could pass for a hit.
    if (pose.IsCollapsed()) return nullptr;

    const Vec2 local = pose.FromScreen(point);
    if (MaskAdmits(_mask, pose.rect, local)) {
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            if (Node* hit = (*child)->HitTest(pose, point)) return hit;
        }
    }
    // The mask limits the children, not the node itself: in a 100 × 100 circle, a point (45, 45)
    // from the centre is about 64 away and misses the children, yet can still hit the node.
    return StopsTaps() && pose.rect.Contains(local) ? this : nullptr;
}

}  // namespace Devaze::Platform
