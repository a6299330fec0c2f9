/*
 * Reads the calling thread's CPU time from the clock and the process's memory from
 * /proc/self/status, and counts allocations by replacing the global operator new.
 */
#include "tools/bench/Usage.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <new>
#include <string>

namespace Devaze::Testing::Usage {
namespace {

thread_local uint64_t allocations = 0;

double StatusMib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kib = 0;
    // The number after the field is in KiB, so 51200 becomes 50 MiB. If the field is missing, the
    // stream has failed and the result stays 0.
    status >> kib;
    return kib / 1024;
}

}  // namespace

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

uint64_t Allocations() {
    return allocations;
}

double RssMib() {
    return StatusMib("VmRSS:");
}

double PeakRssMib() {
    return StatusMib("VmHWM:");
}

}  // namespace Devaze::Testing::Usage

// AddressSanitizer has an operator new of its own, and under it the figures mean nothing anyway.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++Devaze::Testing::Usage::allocations;
    // malloc may return null for a size of 0, which must not be taken for exhausted memory.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif
