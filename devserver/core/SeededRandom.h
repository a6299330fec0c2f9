#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Devaze::DevServer {

/// The server's own source of chance, apart from the app's: one seed gives one run. Not for secrets.
class SeededRandom {
public:
    explicit SeededRandom(std::optional<uint64_t> seed);
    ~SeededRandom();

    /// Uniform from `low` up to but not including `end`; `low` when there is no such integer.
    int Int(int low, int end);
    /// True with that probability.
    bool Chance(double probability);
    /// That many characters of an ASCII alphabet.
    std::string Code(int length, std::string_view alphabet = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789");

    /// One item of a list that is not empty.
    template <class List>
    auto& Pick(List& list) {
        return list[Int(0, static_cast<int>(std::size(list)))];
    }

    template <class List>
    void Shuffle(List& list) {
        for (int left = static_cast<int>(std::size(list)); left > 1; --left) {
            std::swap(list[left - 1], list[Int(0, left)]);
        }
    }

private:
    struct Engine;
    std::unique_ptr<Engine> _engine;
};

}  // namespace Devaze::DevServer
