#pragma once

#include <cstdint>

/// What this process has used so far.
namespace Devaze::Testing::Usage {

double ThreadCpuMs();
/// Calls of `operator new` on this thread.
uint64_t Allocations();
double RssMib();
double PeakRssMib();

}  // namespace Devaze::Testing::Usage
