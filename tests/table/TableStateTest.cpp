/*
 * Builds a showdown with thousands of players and payouts to check how the table state finds
 * entries by id, including duplicate, unknown and empty ids. It then copies the state and writes
 * the info text from it, which uses the same lookups for each payout line.
 */
#include "table/TableState.h"

#include <gtest/gtest.h>

#include "platform/core/Text.h"
#include "support/app/TableRig.h"
#include "table/TableTexts.h"

namespace Devaze::Game {
namespace {

using namespace Testing::SampleTables;

TEST(TableStateTest, AShowdownOfThousandsFindsEachPlayerAndPayoutByTheFirstEntryOfItsId) {
    constexpr int kPlayers = 2000;
    TableViewDto view = Showdown(2);
    view.payouts.clear();
    for (int number = 0; number < kPlayers; ++number) {
        const std::string id = "u" + std::to_string(number);
        view.players.push_back({.userId = id, .username = "Jogador " + std::to_string(number)});
        // Even numbers get five payouts of 10 and odd ones none, so 1000 players account for 5000
        // lines.
        if (number % 2 == 0) view.payouts.insert(view.payouts.end(), 5, {id, 10});
    }
    // A second "u7" must not replace the first, and "ninguem" is paid without being a player.
    view.players.push_back({.userId = "u7", .username = "Outro"});
    view.payouts.push_back({"u7", 99});
    view.payouts.push_back({"ninguem", 1});
    const TableState state(view, Testing::TableRig::kMe);

    EXPECT_EQ(state.Player("u7")->username, "Jogador 7");
    EXPECT_EQ(state.Player("u1999")->username, "Jogador 1999");
    EXPECT_EQ(state.Player("u2000"), nullptr);
    EXPECT_EQ(state.Player(""), nullptr);
    // A payout counts by its id alone, whether or not that player is listed.
    EXPECT_TRUE(state.HasPayout("u1998") && state.HasPayout("u7") && state.HasPayout("ninguem"));
    EXPECT_FALSE(state.HasPayout("u1999") || state.HasPayout(Testing::TableRig::kMe));

    // The table keeps a copy of the state before; it answers from its own lists.
    const TableState before = state;
    // The sample's two players come first, so "u7" is at index 9. The address must lie in the
    // copy's own list, not in that of the state it was copied from.
    EXPECT_EQ(before.Player("u7"), &before.View.players[2 + 7]);

    const std::vector<std::string> lines = Text::Split(TableTexts::InfoText(state), '\n');
    ASSERT_EQ(Count(lines), 1 + 5 * kPlayers / 2 + 1) << "a line for each payout to a listed player";
    EXPECT_EQ(lines[1], "Jogador 0 ganhou 10");
    EXPECT_EQ(lines.back(), "Jogador 7 ganhou 99");
}

}  // namespace
}  // namespace Devaze::Game
