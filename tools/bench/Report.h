#pragma once

namespace Devaze::Testing {

/// Measures start-up, memory and the frames of every screen's scenes, and prints the figures as one JSON object.
void PrintReport();

}  // namespace Devaze::Testing
