#pragma once

#include "platform/widgets/Button.h"

namespace Devaze::Platform {

/// A vertical slider of whole numbers, lowest at the bottom. Its own image is the track; its owner adds the fill and
/// the handle, each inside an area node of its own, and the slider moves their anchors within those areas.
class Slider : public Control {
public:
    Slider();

    /// The pointer is measured against the handle's area. The state tints go to the handle. Only the vertical anchors
    /// move: the parts keep their horizontal ones, and their `Size`.
    void SetParts(Node& fill, Image& handle);

    int Min() const { return _min; }
    int Max() const { return _max; }
    int Value() const { return _value; }

    /// Moves the value into the range without an event. A maximum below the minimum counts as the minimum.
    void SetRange(int min, int max);
    void SetValue(int value);
    void SetValueWithoutEvent(int value);

    Event<int> Changed;

private:
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    bool KeepsDrags() const override { return true; }

    /// Where the value lies in the range, as 0..1.
    float Share() const;
    /// Where a screen point lies along the handle's area: 0 at its bottom, 1 at its top.
    float ShareAt(Vec2 point) const;
    void PlaceParts();

    Ref<Node> _fill;
    Ref<Image> _handle;
    float _grip = 0;  ///< the share between the pointer and the middle of the handle it holds
    int _min = 0;
    int _max = 1;
    int _value = 0;
};

}  // namespace Devaze::Platform
