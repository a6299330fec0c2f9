#pragma once

#include <cstdint>
#include <iterator>

namespace Devaze::Platform {

/// The number of items, as the `int` that indexes from the server are compared with.
template <class List>
constexpr int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

/// The item at an index that may be out of range, or null.
template <class List>
constexpr auto ItemAt(List& list, int64_t index) -> decltype(&list[0]) {
    return index >= 0 && index < Count(list) ? &list[index] : nullptr;
}

/// The first item whose member equals the value, or null: `FindBy(view.players, &PlayerViewDto::userId, id)`.
template <class List, class Member, class Value>
constexpr auto FindBy(List& list, Member member, const Value& value) -> decltype(&list[0]) {
    for (auto& item : list) {
        if (item.*member == value) return &item;
    }
    return nullptr;
}

}  // namespace Devaze::Platform
