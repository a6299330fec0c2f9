#include "ui/KeyIndex.h"

#include <gtest/gtest.h>

namespace Devaze::Game {
namespace {

/// A key that counts how often two of its kind are compared.
struct Counted {
    static inline int64_t comparisons = 0;
    int value = 0;

    friend bool operator==(Counted one, Counted other) {
        ++comparisons;
        return one.value == other.value;
    }
};

struct Entry {
    std::string id;
    Counted key;
    int payload = 0;
};

}  // namespace
}  // namespace Devaze::Game

template <>
struct std::hash<Devaze::Game::Counted> {
    size_t operator()(Devaze::Game::Counted key) const { return std::hash<int>{}(key.value); }
};

namespace Devaze::Game {
namespace {

TEST(KeyIndexTest, EachKeyFindsItsFirstItem) {
    std::vector<Entry> list{{"a", {}, 1}, {"", {}, 2}, {"b", {}, 3}, {"a", {}, 4}};
    const KeyIndex byId(list, &Entry::id);
    EXPECT_EQ(byId.Find("a"), 0);
    EXPECT_EQ(byId.Find(std::string("b")), 2);
    EXPECT_EQ(byId.Find(""), 1) << "the empty id is an id like another";
    EXPECT_EQ(byId.Find("A"), -1);
    EXPECT_TRUE(byId.Contains("b"));
    EXPECT_FALSE(byId.Contains("c"));
    EXPECT_EQ(byId.In(list, "a")->payload, 1);
    EXPECT_EQ(byId.In(list, "c"), nullptr);
    EXPECT_EQ(KeyIndex<std::string>().In(list, "a"), nullptr);

    // Positions, not addresses: a copy of the list and its index agree.
    const auto copied = std::make_pair(list, byId);
    list.clear();
    EXPECT_EQ(copied.second.In(copied.first, "b")->payload, 3);
}

TEST(KeyIndexTest, NeitherBuildingNorLookingUpSearchesTheList) {
    constexpr int kItems = 3000;
    std::vector<Entry> list;
    for (int value = 0; value < kItems; ++value) list.push_back({.key{value}, .payload = value});
    Counted::comparisons = 0;
    const KeyIndex byKey(list, &Entry::key);

    int found = 0;
    for (int value = kItems / 2; value < 2 * kItems; ++value) found += byKey.Contains(Counted{value});
    EXPECT_EQ(found, kItems / 2);
    // A search would compare each key with half the list or all of it: millions of times.
    EXPECT_LE(Counted::comparisons, 2 * (kItems + kItems * 3 / 2));
}

}  // namespace
}  // namespace Devaze::Game
