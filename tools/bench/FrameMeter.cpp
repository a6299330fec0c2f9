/*
 * Takes readings before and after each frame of a driver and keeps the differences as figures.
 */
#include "tools/bench/FrameMeter.h"

#include <algorithm>

#include "platform/host/Frame.h"
#include "tools/bench/Usage.h"

namespace Devaze::Testing {

SceneSetup FrameMeter::Setup() {
    // Both hooks hold `this`, so the meter must outlive the frames that call them.
    return {.beforeFrame = [this] { Begin(); }, .afterFrame = [this] { End(); }};
}

double FrameMeter::CpuP99Ms() const {
    std::vector<double> sorted = _plainFramesMs;
    std::ranges::sort(sorted);
    // For 200 frames this is index 198; the index stays below the size.
    return sorted.empty() ? 0 : sorted[sorted.size() * 99 / 100];
}

void FrameMeter::Clear() {
    _plainFramesMs.clear();
    _worstMs = 0;
    _drawCallsMax = 0;
    _allocatingFrames = 0;
}

void FrameMeter::Begin() {
    _texturesAtStart = Texture::MadeSoFar();
    _allocationsAtStart = Usage::Allocations();
    _startMs = Usage::ThreadCpuMs();
}

void FrameMeter::End() {
    // Drawn before the clock is read, so that filling the list counts as part of the frame.
    Frame::Draw(_list);
    const double spentMs = Usage::ThreadCpuMs() - _startMs;
    _allocatingFrames += Usage::Allocations() != _allocationsAtStart;
    _worstMs = std::max(_worstMs, spentMs);
    _drawCallsMax = std::max(_drawCallsMax, _list.DrawCalls());
    if (Texture::MadeSoFar() == _texturesAtStart) _plainFramesMs.push_back(spentMs);
}

}  // namespace Devaze::Testing
