#pragma once

#include "platform/core/Event.h"
#include "platform/widgets/Image.h"

namespace Devaze::Platform {

struct ScrollOptions {
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    /// The smoothing time of the return from beyond an end, in seconds; 0 for ends that do not give.
    float elasticity = 0.1f;
    /// The share of its speed that a thrown content keeps after one second; 0 for no inertia.
    float deceleration = 0.135f;
    /// Units per notch of the wheel.
    float wheelStep = 40;
};

/// A clipped window onto a content node that the player drags. The view's own image is clear at first. A drag that
/// starts on a button inside it scrolls and cancels the click.
class ScrollView : public Image {
public:
    explicit ScrollView(ScrollOptions options = {});

    /// Pinned at the view's top-left corner at first. Its owner sizes it, and may set its position.
    Node& Content() const { return _content; }

    /// How far along the content is: 0 at the top or left end, 1 at the other. 0 when it all fits.
    float Progress() const;
    /// Also stops it.
    void SetProgress(float progress);

    /// Units per second, along the axis, in the sense of the content's position.
    float Velocity() const { return _velocity; }
    void SetVelocity(float velocity);

    const ScrollOptions& Options() const { return _options; }

    Event<> DragBegan;

private:
    friend class Pointer;
    class Motion;

    /// The content's way along the axis. An offset counts from 0, at the top or left end, up to `length`.
    struct Travel {
        int axis;
        float sense;   ///< what one unit of offset adds to the content's position
        float origin;  ///< the content's position at offset 0
        float length;
        float viewLength;
    };

    struct Drag {
        float grip;  ///< the offset less the pointer's place, which stays the same while it is held
        float lastOffset;
    };

    void OnHidden() override;

    Travel CurrentTravel() const;
    float Offset(const Travel& travel) const;
    void SetOffset(const Travel& travel, float offset);

    void BeginDrag(Vec2 point);
    void DragTo(Vec2 point);
    void EndDrag() { _drag.reset(); }
    void Wheel(Vec2 notches);
    void Advance(float seconds);

    ScrollOptions _options;
    Ref<Node> _content;
    std::optional<Drag> _drag;
    float _velocity = 0;
};

}  // namespace Devaze::Platform
