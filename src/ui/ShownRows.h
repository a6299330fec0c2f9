#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Devaze::Game::ShownRows {

/// A reply may be as long as the wire allows, and a list of it a hundred thousand entries. A panel builds rows for
/// the first entries only: more than a player scrolls through, and few enough that building them fits in a frame.
inline constexpr int kMost = 200;

/// The number of rows for a limit that the reply gives: the limit when it is above 0, and never above `kMost`.
constexpr int Limit(int given) {
    return given > 0 ? std::min(given, kMost) : kMost;
}

/// The entries that get a row, in the order received. Every list of server entries that builds rows passes here.
template <class T>
std::span<const T> Of(const std::vector<T>& entries, int given = 0) {
    return std::span(entries).first(std::min(entries.size(), static_cast<size_t>(Limit(given))));
}

}  // namespace Devaze::Game::ShownRows
