#pragma once

#include <functional>
#include <unordered_map>

#include "ui/Prelude.h"

namespace Devaze::Game {

/// Hashes a key of a `KeyIndex`; a text key is found by any string-like value without a copy.
template <class Key>
struct KeyHash : std::hash<Key> {};

template <>
struct KeyHash<std::string> {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

/// Where the first item of each key stands in a list, so that the keys of another list find their items without a
/// search of this one. Built once per reply, beside its list, it keeps a lookup inside a loop over server data from
/// multiplying one list by the other:
///
///     const KeyIndex byUser(view.players, &PlayerViewDto::userId);
///     for (const PayoutDto& payout : view.payouts) Show(byUser.In(view.players, payout.userId));
///
/// It holds positions, not addresses, so it stays true when the list and the index are copied together.
template <class Key>
class KeyIndex {
public:
    KeyIndex() = default;

    template <class List, class Item>
    KeyIndex(const List& list, Key Item::* member) {
        _first.reserve(list.size());
        for (int index = 0; index < Count(list); ++index) _first.try_emplace(list[index].*member, index);
    }

    /// The position of the first item with that key, or -1.
    template <class Value>
    int Find(const Value& key) const {
        const auto found = _first.find(key);
        return found == _first.end() ? -1 : found->second;
    }

    template <class Value>
    bool Contains(const Value& key) const {
        return _first.contains(key);
    }

    /// The first item with that key in the list that the index was built from, or null.
    template <class List, class Value>
    auto In(List& list, const Value& key) const {
        return ItemAt(list, Find(key));
    }

private:
    std::unordered_map<Key, int, KeyHash<Key>, std::equal_to<>> _first;
};

}  // namespace Devaze::Game
