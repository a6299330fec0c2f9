/*
 * Draws its ordinary numbers from one shared Mersenne Twister, which a seed makes repeatable, and
 * its hex strings from the system's getentropy, which no seed reaches.
 */
#include "platform/core/Random.h"

#include <random>

#include <fmt/core.h>
#include <sys/random.h>

#include "platform/core/Error.h"

namespace Devaze::Platform::Random {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine(std::random_device{}());
    return engine;
}

}  // namespace

void Seed(uint64_t seed) {
    Engine().seed(seed);
}

float Value() {
    // The top 24 of the 64 bits fit a float exactly, so the largest result is 16777215/16777216
    // and never rounds up to 1.
    return static_cast<float>(Engine()() >> 40) / (1 << 24);
}

float Range(float low, float high) {
    return low + (high - low) * Value();
}

int Int(int low, int end) {
    // The distribution includes both its bounds, hence end - 1: Int(3, 6) gives 3, 4 or 5.
    return end > low ? std::uniform_int_distribution(low, end - 1)(Engine()) : low;
}

std::string SecureHex(size_t bytes) {
    std::string hex;
    for (size_t i = 0; i < bytes; ++i) {
        uint8_t byte = 0;
        if (getentropy(&byte, 1) != 0) throw Error("Sem fonte segura de números aleatórios");
        hex += fmt::format("{:02x}", byte);
    }
    return hex;
}

}  // namespace Devaze::Platform::Random
