#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/widgets/Behaviour.h"
#include "platform/widgets/Ref.h"

namespace Devaze::Platform {

class Canvas;
struct Painting;
struct Pose;

/// Points of a rectangle as fractions of its size, for anchors and pivots.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Stacks a node's active children from the top, each at the full width and its preferred height.
struct VerticalLayout {
    Insets padding;
    float spacing = 0;
    /// The node's own height follows its content.
    bool fitHeight = false;
};

/// A rectangle in the widget tree. It owns its children; their order is the draw order and, reversed, the hit order.
///
/// y runs up. The two anchors are fractions of the parent's rectangle; `Size` is added to the span between them, and
/// `Position` goes from the anchors to the pivot, about which the node turns and scales. A new node is active,
/// 100 × 100, with anchors and pivot at the centre. Setting a value that did not change costs nothing.
class Node {
public:
    Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    // The tree

    /// A new last child: `parent.Add("Row")`, `parent.Add<Image>("Icon")`.
    template <std::derived_from<Node> T = Node, class... Args>
    T& Add(std::string_view name, Args&&... args) {
        return static_cast<T&>(Adopt(name, std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Detaches the node at once and frees it at the end of the frame, so a handler may destroy its own row.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return _name; }
    Node* Parent() const { return _parent; }
    /// The canvas at the top of its tree; null once destroyed.
    Canvas* OwnCanvas() const;
    std::span<const std::unique_ptr<Node>> Children() const { return _children; }
    /// The first child of that name, or null.
    Node* Child(std::string_view name) const;
    /// The first node of that type, depth first, among this one and all below it, active or not; or null.
    template <class T>
    T* Find() {
        if (T* self = dynamic_cast<T*>(this)) return self;
        for (const auto& child : _children) {
            if (T* found = child->Find<T>()) return found;
        }
        return nullptr;
    }
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;

    /// Makes it the last child of another node, keeping its local layout.
    void MoveTo(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    void SendToBack() { SetSiblingIndex(0); }

    // Showing

    /// Its own switch.
    bool IsActive() const { return _active; }
    /// It and every node above it are active.
    bool IsShown() const { return _shown; }
    void SetActive(bool active);
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }

    /// Multiplies the alpha of the node and all below it. It has no effect on taps.
    float GroupAlpha() const { return _groupAlpha; }
    void SetGroupAlpha(float alpha);

    enum class Mask { None, Rectangle, Circle };
    /// Clips the drawing and the taps of all below the node.
    void SetMask(Mask mask);
    Mask GetMask() const { return _mask; }

    // Layout

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 Position() const { return _position; }
    Vec2 Size() const { return _size; }
    Vec2 Scale() const { return _scale; }
    float Rotation() const { return _rotation; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetPosition(Vec2 position);
    void SetSize(Vec2 size);
    /// Zero and negative factors are allowed.
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }
    /// Degrees, counter-clockwise.
    void SetRotation(float degrees);
    /// Degrees about the vertical axis, applied after the rotation and seen without perspective.
    void SetYaw(float degrees);

    /// From the lower anchor to the bottom-left corner, and from the upper anchor to the top-right one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// Both anchors and the pivot on one point.
    void Pin(Vec2 anchor, Vec2 position, Vec2 size) { Pin(anchor, anchor, position, size); }
    void Pin(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    /// Fills the span between two anchors, less the insets.
    void Span(Vec2 anchorMin, Vec2 anchorMax, Insets insets = {});

    void SetVerticalLayout(const VerticalLayout& layout);
    /// The height the node asks for at that width: its text's, its stacked children's, or else its own.
    virtual float PreferredHeightAt(float width) const;

    /// Its rectangle as laid out now, with the pivot at the origin.
    Rect LocalRect() const;
    float Width() const { return LocalRect().width; }
    float Height() const { return LocalRect().height; }

    /// Between its own coordinates (the pivot at the origin) and screen pixels.
    Vec2 ToScreen(Vec2 local) const;
    Vec2 FromScreen(Vec2 point) const;
    /// The smallest screen rectangle that holds it.
    Rect ScreenRect() const;
    /// The same for a rectangle in its own coordinates.
    Rect ScreenRectOf(Rect local) const;

    // Input and behaviours

    /// A node that takes taps stops them inside its rectangle, whatever its alpha; the others let them through.
    /// Off at first, except on controls.
    bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takes) { _takesTaps = takes; }

    template <std::derived_from<Behaviour> T, class... Args>
    T& Attach(Args&&... args) {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Calls the action every frame while the node is shown.
    void OnTick(std::function<void()> action);
    std::span<const std::unique_ptr<Behaviour>> Behaviours() const { return _behaviours; }

    /// For `Ref`.
    std::shared_ptr<const Detail::Presence> SharePresence() const { return _presence; }

    /// For the frame loop: frees what was destroyed since the last call.
    static void FreeDestroyed();

protected:
    /// Its look changed: the next frame is drawn if the node is shown.
    void Redraw() const;
    /// Its preferred height may have changed, so the vertical layouts around it are out of date.
    void Reflow() const;

    /// Stores a value that affects the look, and says whether it differed.
    template <class Value>
    bool Change(Value& field, std::type_identity_t<Value> value) {
        if (field == value) return false;
        field = std::move(value);
        Redraw();
        return true;
    }

    /// Draws the node itself, before its children.
    virtual void Paint(const Painting& /*painting*/) const {}
    /// Nothing shows through any part of its rectangle.
    virtual bool IsOpaque() const { return false; }
    virtual bool StopsTaps() const { return _takesTaps; }
    /// Called in the middle of a walk over the tree, so it must not raise events or change the tree.
    virtual void OnHidden() {}

private:
    friend class Canvas;
    struct Stack;

    Node& Adopt(std::string_view name, std::unique_ptr<Node> child);
    Behaviour& Adopt(std::unique_ptr<Behaviour> behaviour);
    std::unique_ptr<Node> Detach();
    void MarkDestroyed();
    void DropBehaviours();
    void FreeTree();

    void RefreshShown();
    void SpreadShown(bool shown);

    /// What a node without a parent is laid out in.
    virtual Pose Surroundings() const;
    Pose CurrentPose() const;
    Pose PoseIn(const Pose& parent) const;
    Vec2 Extent() const;
    Vec2 ExtentIn(Vec2 parentExtent) const;
    void StackChildren(float width) const;

    void DrawTree(const Painting& parent, const Node*& startAt) const;
    const Node* FindScreenCover(const Pose& parent) const;
    Node* HitTest(const Pose& parent, Vec2 point);

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Behaviour>> _behaviours;
    std::shared_ptr<Detail::Presence> _presence;
    std::unique_ptr<Stack> _stack;

    Vec2 _anchorMin = Anchor::Center;
    Vec2 _anchorMax = Anchor::Center;
    Vec2 _pivot = Anchor::Center;
    Vec2 _position{};
    mutable Vec2 _size{100, 100};  // follows the content, on demand, under `VerticalLayout::fitHeight`
    Vec2 _scale{1, 1};
    float _rotation = 0;
    float _yaw = 0;
    float _groupAlpha = 1;
    Mask _mask = Mask::None;
    bool _active = true;
    bool _shown = false;
    bool _takesTaps = false;
};

}  // namespace Devaze::Platform
