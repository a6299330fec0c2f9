/*
 * Keeps the tree of nodes: adoption, order, visibility and destruction. A node is shown while it
 * is active, not destroyed, and either has a shown parent or is a Canvas at the root; RefreshShown
 * restores this after a change and then tells the behaviours. Destroy detaches and hides a subtree
 * at once but parks it in a shared list, until FreeDestroyed or the end of its old tree frees it.
 * Parents own their children, and _parent points back.
 */
#include "platform/widgets/Node.h"

#include <algorithm>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Lists.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Stack.h"

namespace Devaze::Platform {
namespace {

// Detaching clears the parent, so the old root is noted beforehand. FreeTree compares it to find
// what has left its tree.
struct Destroyed {
    const Node* root;  // of the tree it was in
    std::unique_ptr<Node> node;
};

class TickAction final : public Behaviour {
public:
    explicit TickAction(std::function<void()> action) : _action(std::move(action)) {}
    void Tick() override { _action(); }

private:
    std::function<void()> _action;
};

std::vector<Destroyed> destroyed;

// Nodes whose behaviours have yet to hear that they were shown or hidden. A hook that shows or hides something
// stacks its own on top.
std::vector<Ref<Node>> toNotify;

template <class NodeType>
NodeType& RootOf(NodeType& node) {
    return node.Parent() ? RootOf(*node.Parent()) : node;
}

}  // namespace

void Detail::ThrowMissingNode() {
    throw Error("O objeto de interface não existe mais", "MissingNodeError");
}

Node::Node() : _presence(std::make_shared<Detail::Presence>()) {}

Node::~Node() {
    FreeTree();
    *_presence = {.destroyed = true, .freed = true};
}

// Behaviours go before any node does, so that their destructors can still use the nodes they hold.
void Node::FreeTree() {
    if (!_presence->destroyed) {
        MarkDestroyed();
        const size_t pending = toNotify.size();
        SpreadShown(false);
        toNotify.resize(pending);  // no hook runs: their owners may be half gone
        DropBehaviours();
        // Nodes destroyed earlier may still have behaviours that use this tree, so they are freed
        // with it. The loop goes by index because a destructor may add to the list; an emptied
        // entry stays for FreeDestroyed to skip.
        for (size_t i = 0; i < destroyed.size(); ++i) {
            if (destroyed[i].root != this || !destroyed[i].node) continue;
            std::exchange(destroyed[i].node, nullptr)->DropBehaviours();
        }
    }
    std::exchange(_children, {});
}

void Node::FreeDestroyed() {
    while (!destroyed.empty()) {
        // Taken off the list first, since a behaviour's destructor may destroy more nodes; the
        // loop then frees those too.
        const std::unique_ptr<Node> node = std::move(destroyed.back().node);
        destroyed.pop_back();
        if (node) node->DropBehaviours();
    }
}

void Node::MarkDestroyed() {
    _presence->destroyed = true;
    for (const auto& child : _children) child->MarkDestroyed();
}

void Node::DropBehaviours() {
    std::exchange(_behaviours, {});
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->DropBehaviours();
}

Node& Node::Adopt(std::string_view name, std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    adopted._name = name;
    adopted._parent = this;
    // A child added to a destroyed tree counts as destroyed as well, so RefreshShown below keeps
    // it hidden.
    if (_presence->destroyed) adopted.MarkDestroyed();
    adopted.Reflow();
    adopted.RefreshShown();
    return adopted;
}

Behaviour& Node::Adopt(std::unique_ptr<Behaviour> behaviour) {
    Behaviour& adopted = *_behaviours.emplace_back(std::move(behaviour));
    adopted._owner = this;
    adopted.FollowOwner();
    return adopted;
}

void Node::OnTick(std::function<void()> action) {
    Attach<TickAction>(std::move(action));
}

std::unique_ptr<Node> Node::Detach() {
    Redraw();
    Reflow();
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

void Node::Destroy() {
    if (!_parent || _presence->destroyed) return;
    const Node* root = &RootOf(*this);
    // The list takes over the node, which is why the calls below can still use it. The root has to
    // be found before Detach cuts the link to it.
    destroyed.push_back({root, Detach()});
    MarkDestroyed();
    RefreshShown();
}

void Node::DestroyChildren() {
    // Counted, since a hook may add a child, and in a destroyed tree nothing is detached any more.
    for (size_t left = _children.size(); left > 0; --left) {
        // If a hook destroys a second of three children, `left` is 2 with one child remaining;
        // that step is passed over and the next one takes the last child.
        if (left <= _children.size()) _children[left - 1]->Destroy();
    }
}

Canvas* Node::OwnCanvas() const {
    if (_presence->destroyed) return nullptr;
    return dynamic_cast<Canvas*>(&RootOf(const_cast<Node&>(*this)));
}

Node* Node::Child(std::string_view name) const {
    const auto found = std::ranges::find_if(_children, [&](const auto& child) { return child->_name == name; });
    return found == _children.end() ? nullptr : found->get();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

void Node::MoveTo(Node& parent) {
    if (!_parent || _presence->destroyed) return;
    // IsInside counts the node itself, so moving it into itself throws as well. The check precedes
    // Detach, so a refused move leaves the tree unchanged.
    if (parent.IsInside(*this)) throw Error("Um objeto de interface não pode conter a si mesmo: " + _name);
    if (parent._presence->destroyed) return Destroy();
    // Detach runs before the push, so a move within the same parent puts the node last.
    parent._children.push_back(Detach());
    _parent = &parent;
    Reflow();
    RefreshShown();
}

int Node::SiblingIndex() const {
    if (!_parent) return 0;
    int index = Count(_parent->_children) - 1;
    while (_parent->_children[index].get() != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, Count(siblings) - 1);
    if (from == to) return;
    // Shifts the nodes in between by one place: in A B C D, moving A to 2 gives B C A D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    Redraw();
    Reflow();
}

void Node::BringToFront() {
    SetSiblingIndex(INT32_MAX);
}

void Node::SetActive(bool active) {
    if (_active == active) return;
    _active = active;
    Reflow();
    RefreshShown();
}

// The whole subtree changes state before any hook runs, so a hook sees a settled tree and may change it.
void Node::RefreshShown() {
    const bool mayShow = _parent ? _parent->_shown : dynamic_cast<Canvas*>(this) != nullptr;
    const bool shown = _active && mayShow && !_presence->destroyed;
    if (_shown == shown) return;
    Layer::Invalidate();

    const size_t first = toNotify.size();
    SpreadShown(shown);
    for (size_t i = first; i < toNotify.size(); ++i) {
        const Ref<Node> node = std::move(toNotify[i]);  // a hook may grow the list
        // Both conditions are tested again for each behaviour, as a hook may free the node or
        // change its list.
        for (size_t each = 0; !node.IsFreed() && each < node->_behaviours.size(); ++each) {
            node->_behaviours[each]->FollowOwner();
        }
    }
    // Cuts back to where this call began and leaves the entries of an outer call that is still
    // running.
    toNotify.resize(first);
}

void Node::SpreadShown(bool shown) {
    _shown = shown;
    if (!shown) OnHidden();
    if (!_behaviours.empty()) toNotify.emplace_back(*this);
    for (const auto& child : _children) {
        // Inactive children are hidden already, with all that is below them, and stay so.
        if (child->_active) child->SpreadShown(shown);
    }
}

void Node::Redraw() const {
    if (_shown) Layer::Invalidate();
}

void Node::SetGroupAlpha(float alpha) {
    Change(_groupAlpha, Clamp01(alpha));
}

void Node::SetMask(Mask mask) {
    Change(_mask, mask);
}

}  // namespace Devaze::Platform
