#pragma once

#include <string>

#include "platform/widgets/Node.h"

namespace Devaze::Testing {

/// The option with which the benchmark starts itself again, followed by "app" or "blank".
inline constexpr const char* kFirstFrameOption = "--first-frame";

struct StartTimes {
    double appMs = 0;
    double blankMs = 0;
};

/// From the start of a fresh process to its first drawn frame: the medians of several starts, taken in turns.
StartTimes MeasureStarts();

/// What such a process does. It has no wire, so the app sends nothing.
[[noreturn]] void DrawFirstFrame(const std::string& what);

/// The least that a window can show: one sprite and one label.
void FillBlankWindow(Platform::Node& canvas);

}  // namespace Devaze::Testing
