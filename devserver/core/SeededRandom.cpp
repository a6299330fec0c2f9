/*
 * Draws everything from one engine, so a seed repeats a run only if the calls come in the same
 * order.
 */
#include "devserver/core/SeededRandom.h"

#include <random>

namespace Devaze::DevServer {

struct SeededRandom::Engine : std::mt19937_64 {};

SeededRandom::SeededRandom(std::optional<uint64_t> seed) : _engine(std::make_unique<Engine>()) {
    _engine->seed(seed ? *seed : std::random_device{}());
}

// Defined here because unique_ptr needs the complete Engine to delete it.
SeededRandom::~SeededRandom() = default;

int SeededRandom::Int(int low, int end) {
    // The distribution includes both ends, hence end - 1.
    return end > low ? std::uniform_int_distribution(low, end - 1)(*_engine) : low;
}

bool SeededRandom::Chance(double probability) {
    return std::uniform_real_distribution()(*_engine) < probability;
}

std::string SeededRandom::Code(int length, std::string_view alphabet) {
    std::string code;
    for (int i = 0; i < length; ++i) code += Pick(alphabet);
    return code;
}

}  // namespace Devaze::DevServer
