#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The app's random source. Unpredictable until a test seeds it.
namespace Devaze::Platform::Random {

void Seed(uint64_t seed);

/// Uniform in [0, 1).
float Value();
/// Uniform between the two.
float Range(float low, float high);
/// Uniform from `low` up to but not including `end`; `low` when there is no such integer.
int Int(int low, int end);

/// That many bytes from the system's secure source, as lower-case hex. For identities and tokens: never seeded.
std::string SecureHex(size_t bytes);

}  // namespace Devaze::Platform::Random
