#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/Label.h"

namespace Devaze::Testing {

/// What a player would make of the widget trees at this moment. It is out of date after the next frame.
class Sight {
public:
    enum class Visibility { Unseen, ScrolledAway, Seen };

    Sight();

    /// Every shown node of every canvas, from back to front.
    const std::vector<Platform::Node*>& Nodes() const { return _nodes; }

    /// `Seen`: not faded out, not clipped away, on the screen, and not behind something solid that takes taps.
    /// `ScrolledAway`: it would be seen after scrolling.
    Visibility VisibilityOf(const Platform::Node& node) const;
    /// The labels that are `Seen`, from back to front.
    std::vector<Platform::Label*> Labels() const;

    bool IsInFront(const Platform::Node& node, const Platform::Node& other) const;

    /// What is left of a node on the screen inside its masks. For a label it is its text that counts.
    static Platform::Rect VisibleRect(const Platform::Node& node);
    /// Whether the node takes taps and hides what is behind it at a screen point.
    static bool Covers(const Platform::Node& node, Platform::Vec2 point);
    /// "Canvas/Menu/Title", for messages.
    static std::string PathOf(const Platform::Node& node);

private:
    void Collect(Platform::Node& node);
    bool IsCovered(const Platform::Node& node, Platform::Rect area) const;

    std::vector<Platform::Node*> _nodes;
};

/// The node itself or the nearest one above it that has that type, or null.
template <class T>
T* Enclosing(Platform::Node* node) {
    for (; node; node = node->Parent()) {
        if (T* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
}

}  // namespace Devaze::Testing
