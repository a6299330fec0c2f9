#pragma once

#include <algorithm>
#include <optional>

#include "platform/gfx/DrawList.h"

namespace Devaze::Platform {

/// Where a node is: its rectangle in its own coordinates, and how those map to the screen.
struct Pose {
    Placement placement{1};
    Rect rect;

    Vec2 ToScreen(Vec2 local) const {
        return Vec2(placement[0]) * local.x + Vec2(placement[1]) * local.y + Vec2(placement[2]);
    }
    /// The origin when the pose has collapsed.
    Vec2 FromScreen(Vec2 point) const;
    /// The smallest screen rectangle that holds a local one.
    Rect Bounds(Rect local) const;
    /// Scaled to nothing, or spoilt by a value that is not finite: there is nothing to see or to tap.
    bool IsCollapsed() const;
    /// The same pose with all it holds moved by a local distance.
    Pose Shifted(Vec2 local) const;
};

/// What a node draws with.
struct Painting {
    DrawList& list;
    Pose pose;
    float alpha = 1;
    std::optional<DrawList::Clip> clip;

    /// The clip narrowed to a local rectangle.
    DrawList::Clip ClipTo(Rect local) const;
    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

/// An alpha that changes no 8-bit pixel.
inline bool IsInvisible(float alpha) {
    return !(alpha >= 0.5f / 255);
}

/// What two rectangles share. Its width or height is 0 when they do not meet.
Rect Intersection(Rect a, Rect b);

inline Rect Inflated(Rect rect, Vec2 margin) {
    return {rect.x - margin.x, rect.y - margin.y, rect.width + 2 * margin.x, rect.height + 2 * margin.y};
}

inline bool HasArea(Rect rect) {
    return rect.width > 0 && rect.height > 0;
}

Rect WholeScreen();

}  // namespace Devaze::Platform
