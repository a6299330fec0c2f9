/*
 * Keeps a whole number within a range and shows it by moving the anchors of the fill and the
 * handle. Presses and drags become a share of the handle's area, then a value, and pass through
 * SetValue, which raises the event only if the clamped value changed.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>

namespace Devaze::Platform {

Slider::Slider() = default;

void Slider::SetParts(Node& fill, Image& handle) {
    _fill = fill;
    _handle = handle;
    SetTintTarget(handle);
    PlaceParts();
}

void Slider::SetRange(int min, int max) {
    _min = min;
    _max = std::max(min, max);
    SetValueWithoutEvent(_value);
}

void Slider::SetValue(int value) {
    const int before = _value;
    SetValueWithoutEvent(value);
    if (const int now = _value; now != before) Changed.Raise(now);
}

void Slider::SetValueWithoutEvent(int value) {
    _value = Clamp(value, _min, _max);
    PlaceParts();
}

float Slider::Share() const {
    // An empty range would divide by zero. Doubles keep the differences from overflowing for a
    // range as wide as int.
    return _max == _min ? 0 : (static_cast<double>(_value) - _min) / (static_cast<double>(_max) - _min);
}

void Slider::PlaceParts() {
    const auto span = [](Node& part, float from, float to) {
        part.SetAnchors({part.AnchorMin().x, from}, {part.AnchorMax().x, to});
    };
    if (_fill) span(_fill, 0, Share());
    if (_handle) span(_handle, Share(), Share());
}

float Slider::ShareAt(Vec2 point) const {
    const Node& area = *(_handle ? _handle->Parent() : static_cast<const Node*>(this));
    const Rect rect = area.LocalRect();
    return rect.height > 0 ? (area.FromScreen(point).y - rect.y) / rect.height : 0;
}

void Slider::OnPress(Vec2 point) {
    const bool onHandle = _handle && _handle->LocalRect().Contains(_handle->FromScreen(point));
    // Pressing the handle at 0.55 while the value lies at 0.5 stores 0.05, which OnDrag subtracts
    // so the handle does not jump. A press elsewhere moves it there at once.
    _grip = onHandle ? ShareAt(point) - Share() : 0;
    if (!onHandle) OnDrag(point);
}

void Slider::OnDrag(Vec2 point) {
    SetValue(RoundToInt(_min + (static_cast<double>(_max) - _min) * Clamp01(ShareAt(point) - _grip)));
}

}  // namespace Devaze::Platform
