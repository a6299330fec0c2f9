#pragma once

#include <string>
#include <vector>

#include "platform/gfx/DrawList.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {

/// Measures the processor time of a driver's frames, up to the filled draw list and so without the GL calls. The
/// stand-in server runs inside the same frames, and its time is counted too.
class FrameMeter {
public:
    /// A setup whose frames this meter measures.
    SceneSetup Setup();

    /// Of the frames that painted no new picture.
    double CpuP99Ms() const;
    double CpuWorstMs() const { return _worstMs; }
    int DrawCallsMax() const { return _drawCallsMax; }
    /// How many frames allocated memory.
    int AllocatingFrames() const { return _allocatingFrames; }

    void Clear();

private:
    void Begin();
    void End();

    DrawList _list;
    std::vector<double> _plainFramesMs;
    double _worstMs = 0;
    int _drawCallsMax = 0;
    int _allocatingFrames = 0;

    double _startMs = 0;
    int _texturesAtStart = 0;
    uint64_t _allocationsAtStart = 0;
};

}  // namespace Devaze::Testing
