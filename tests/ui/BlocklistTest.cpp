/*
 * Checks how a blocked player's name and avatar seed are replaced, and that each new list drops
 * the one before it.
 */
#include "ui/catalog/Blocklist.h"

#include <gtest/gtest.h>

#include "ui/catalog/Avatars.h"

namespace Devaze::Game {
namespace {

TEST(BlocklistTest, ABlockedPlayerLosesNameAndFace) {
    Blocklist::Set({"u1", ""});
    EXPECT_EQ(Blocklist::Name("u1", "Ana"), "Jogador bloqueado");
    EXPECT_EQ(Blocklist::AvatarSeed(17, "u1"), Avatars::Seed(0, "bloqueado"));

    // Ids match by exact case, and the empty id counts as unblocked even though it is in the list.
    for (const char* other : {"U1", ""}) {
        EXPECT_EQ(Blocklist::Name(other, " <Ana> "), "Ana");
        EXPECT_EQ(Blocklist::AvatarSeed(17, other), Avatars::Seed(17, other));
    }
}

TEST(BlocklistTest, EachListReplacesTheLast) {
    Blocklist::Set({"u1", "u2"});
    Blocklist::Set({"u2"});
    EXPECT_FALSE(Blocklist::IsBlocked("u1"));
    EXPECT_TRUE(Blocklist::IsBlocked("u2"));

    Blocklist::Clear();
    EXPECT_FALSE(Blocklist::IsBlocked("u2"));
}

}  // namespace
}  // namespace Devaze::Game
