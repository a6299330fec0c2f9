/*
 * Decides which widgets a person could see, by geometry and opacity instead of by flags alone.
 * Construction gathers the shown nodes of all shown canvases in one list, parents before children,
 * and a later place in it counts as further in front. Visibility then takes a node's own
 * rectangle, cuts it by the masks above, and tests points of the rest against the nodes in front.
 * The list holds plain pointers, so a Sight is a snapshot: make a new one after the tree changes.
 */
#include "support/ui/Sight.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pose.h"
#include "platform/widgets/ScrollView.h"

namespace Devaze::Testing {
namespace {

using namespace Platform;

// Below this opacity a node counts as unseen. From `kSolid` on, an image hides what is behind it.
constexpr float kFaintest = 0.05f;
constexpr float kSolid = 0.5f;

// Group opacities multiply up to the root: 0.5 inside 0.5 leaves 0.25.
float InheritedAlpha(const Node& node) {
    return node.GroupAlpha() * (node.Parent() ? InheritedAlpha(*node.Parent()) : 1);
}

Rect ClipByMasksAbove(const Node& node, Rect area) {
    for (const Node* above = node.Parent(); above; above = above->Parent()) {
        // Masks above the node cut it, but its own mask does not. The cut to the screen comes
        // last.
        if (above->GetMask() != Node::Mask::None) area = Intersection(area, above->ScreenRect());
    }
    return Intersection(area, WholeScreen());
}

// A label counts by its text and not by its box, so empty space in a wide label neither shows nor
// needs to be clear.
Rect OwnRect(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? label->ScreenRectOf(label->TextRect()) : node.ScreenRect();
}

bool IsFadedOut(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    // A label without any visible characters is unseen, whatever its opacity.
    if (label && (!label->IsVisible() || Text::IsBlank(label->VisibleText()))) return true;
    return InheritedAlpha(node) * (label ? label->GetColor().a : 1) < kFaintest;
}

}  // namespace

Sight::Sight() {
    for (Layer* layer : Layer::All()) {
        if (auto* canvas = dynamic_cast<Canvas*>(layer); canvas && canvas->IsShown()) Collect(*canvas);
    }
}

void Sight::Collect(Node& node) {
    _nodes.push_back(&node);
    for (const auto& child : node.Children()) {
        // A hidden child is skipped with everything below it.
        if (child->IsShown()) Collect(*child);
    }
}

Rect Sight::VisibleRect(const Node& node) {
    return ClipByMasksAbove(node, OwnRect(node));
}

bool Sight::Covers(const Node& node, Vec2 point) {
    // Only images that take taps can cover. The point must lie in the part left by the masks, and
    // then also in the node's own rectangle.
    const auto* image = node.TakesTaps() ? dynamic_cast<const Image*>(&node) : nullptr;
    if (!image || !image->IsVisible() || !VisibleRect(node).Contains(point)) return false;

    const Rect rect = node.LocalRect();
    const Vec2 local = node.FromScreen(point);
    if (!rect.Contains(local)) return false;

    float alpha = InheritedAlpha(node) * image->GetColor().a;
    if (const Sprite& sprite = image->GetSprite()) {
        // A plain sprite is sampled where the point falls. One with borders does not stretch
        // evenly, so its centre stands for the whole.
        const Vec2 uv = sprite.border == Insets() ? (local - rect.Min()) / rect.Size() : Anchor::Center;
        alpha *= sprite.texture->Pixels().Sample(uv.x, uv.y).a;
    }
    return alpha >= kSolid;
}

bool Sight::IsCovered(const Node& node, Rect area) const {
    std::vector<Vec2> open;
    // Three points at half height stand for the area: for one 100 wide they lie at 20, 50 and 80.
    for (const float share : {0.2f, 0.5f, 0.8f}) open.push_back(area.Min() + area.Size() * Vec2(share, 0.5f));

    // Walks from the front back to the node itself. Several nodes can cover it together, since
    // each strikes out the points that it hides.
    for (auto above = _nodes.rbegin(); above != _nodes.rend() && *above != &node && !open.empty(); ++above) {
        const Node& front = **above;
        // The node's own descendants do not count, or a button would be hidden by its parts.
        if (!front.TakesTaps() || front.IsInside(node)) continue;
        const Rect bounds = front.ScreenRect();
        // The bounds are tested first, which spares the costlier sampling for points outside them.
        std::erase_if(open, [&](Vec2 point) { return bounds.Contains(point) && Covers(front, point); });
    }
    return open.empty();
}

Sight::Visibility Sight::VisibilityOf(const Node& node) const {
    // Tested before any clipping, so a faded or empty node is unseen and not scrolled away.
    if (!node.IsShown() || IsFadedOut(node) || !HasArea(OwnRect(node))) return Visibility::Unseen;
    if (const Rect area = VisibleRect(node); HasArea(area)) {
        return IsCovered(node, area) ? Visibility::Unseen : Visibility::Seen;
    }
    const auto* view = Enclosing<ScrollView>(node.Parent());
    // Nothing is left after clipping. If a scroll view around the node can be seen, or scrolled to
    // in its turn, the node can be reached by scrolling.
    return view && VisibilityOf(*view) != Visibility::Unseen ? Visibility::ScrolledAway : Visibility::Unseen;
}

std::vector<Label*> Sight::Labels() const {
    std::vector<Label*> labels;
    for (Node* node : _nodes) {
        auto* label = dynamic_cast<Label*>(node);
        if (label && VisibilityOf(*label) == Visibility::Seen) labels.push_back(label);
    }
    return labels;
}

bool Sight::IsInFront(const Node& node, const Node& other) const {
    // Both nodes must be in the list: one that is not found stands at its end, as if in front.
    return std::ranges::find(_nodes, &node) > std::ranges::find(_nodes, &other);
}

std::string Sight::PathOf(const Node& node) {
    return node.Parent() ? PathOf(*node.Parent()) + "/" + node.Name() : node.Name();
}

}  // namespace Devaze::Testing
