#pragma once

#include <optional>

#include "store/rewards/WheelLook.h"
#include "ui/kit/UiKit.h"

namespace Devaze::Game {

/// The lucky wheel itself: its disc, rim, lamps and pointer, and how they move. Times are on the unscaled clock.
class WheelFace {
public:
    WheelFace(const UiKit& app, Node& parent);

    /// Draws the first `WheelLook::kMaxSegments` segments, unless the shipped disc shows this very wheel.
    void Build(const WheelDto& wheel);
    /// At rest on its first divider, with nothing lit.
    void Reset(double now);

    /// Five turns, ending with that segment under the pointer and clear of its dividers.
    void Spin(int index, double now);
    bool IsSpinning() const { return _spinning; }
    /// Lights that segment, when there is one, and flashes the lamps.
    void Celebrate(int index, double now);
    /// Seconds since `Celebrate`; negative without a win.
    float SinceWin(double now) const { return _winT0 ? static_cast<float>(now - *_winT0) : -1; }

    void Tick(double now);

private:
    struct Segment {
        Ref<Image> slice;
        Ref<Label> label;
        Ref<Image> divider;
    };

    void BuildDisc(const UiKit& app, Node& parent);
    void BuildLamps(const UiKit& app, Node& parent);
    void BuildHub(const UiKit& app, Node& parent);
    void BuildPointer(const UiKit& app, Node& parent);
    void ShowSegment(const WheelSegmentDto& segment, int index);

    float Step() const { return 360.f / _count; }
    void Turn(double now);
    void UpdatePointer(double now);
    void UpdateLamps(double now);
    float LampAlpha(int lamp, double now) const;
    void UpdateWin(double now);

    Ref<Node> _wheel;
    Ref<Image> _disc;
    std::array<Segment, WheelLook::kMaxSegments> _segments;
    Ref<Image> _highlight;
    Ref<Image> _glow;
    std::vector<Ref<Image>> _lamps;
    Ref<Node> _pointer;
    float _pointerBase = 0;

    /// Of the segments drawn; at least 1.
    int _count = 1;
    bool _spinning = false;
    double _spinStart = 0;
    float _spinTo = 0;
    float _angle = 0;
    int _lastPin = 0;
    double _pinT = -10;
    double _lastTickSfx = -10;
    double _idleT0 = 0;
    std::optional<double> _winT0;
};

}  // namespace Devaze::Game
