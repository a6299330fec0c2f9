/*
 * Checks the short status lines and the dots on the lobby's tiles and shortcuts. Replies for
 * tables, modes, rewards, wheel and items are scripted on the server, the app loads them, and the
 * tests compare the lines under a title. A dot depends on more than the latest reply: it also
 * remembers, across a restart, what the player has already opened and on which local day. Tests
 * that change replies midway call Refresh, since the extras would otherwise come too late.
 */
#include <gtest/gtest.h>

#include "devserver/player/Items.h"
#include "support/app/LobbySamples.h"
#include "ui/catalog/Collection.h"

namespace Devaze::Testing {
namespace {

using namespace LobbySamples;

class TileStatusTest : public testing::Test {
protected:
    /// Whether the tile or shortcut of that title has a line with exactly that text.
    testing::AssertionResult Reads(std::string_view title, std::string_view text) const {
        std::string lines;
        // Looks at direct children and wants the whole text to match. It does not ask whether the
        // label is visible, so a hidden one counts too.
        for (const auto& child : app.Find(title).Children()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (label && label->Text() == text) return testing::AssertionSuccess();
            if (label) lines += " | " + label->Text();
        }
        // Lists the lines that were found, so a failure shows what the tile said instead.
        return testing::AssertionFailure() << lines;
    }
    bool HasDot(std::string_view title) const { return app.Find(title).Child("Dot")->IsActive(); }

    /// Lets the server answer one more refresh, the extras and the items included.
    void Refresh() {
        // Waiting alone would not do: the extras are fetched every thirty seconds, far longer than
        // the second below.
        app.App().ExtrasChanged();
        app.Wait(1);
    }

    AppDriver app;
    DevServer::TestControls& controls = app.Server.Controls;
};

TEST_F(TileStatusTest, TilesCountPlayersFormatsAndPrizes) {
    controls.Replace("list_tables", Lists());
    // 7,230,000 ms are 2 hours and 30 seconds. The tile shows hours and minutes and drops the
    // rest, hence "Em 2h 00m" below.
    controls.Replace("get_freeroll", FreerollDto{.usedToday = true, .nextInMs = 7'230'000});
    // 3,700,000 ms are 1 hour, 1 minute and 40 seconds, shown as "1h 01m" without rounding up.
    controls.Replace("get_daily", DailyChallengeDto{.status = "jogado", .nextInMs = 3'700'000});
    controls.Replace("get_campaign", Campaign());
    app.Player().chips = 6000;
    StartAt(app, {});
    EXPECT_TRUE(Reads("POKER", "19 jogando agora"));
    EXPECT_TRUE(Reads("BLACKJACK", "12 jogando agora"));
    EXPECT_TRUE(Reads("MESAS", "Recomendada: Amador · blinds 25/50"));
    EXPECT_TRUE(Reads("TORNEIOS", "7 na sala"));
    EXPECT_TRUE(Reads("MODOS ESPECIAIS", "Campanha · 5/30 estrelas"));

    app.Tap("TORNEIOS");
    EXPECT_TRUE(Reads("SIT & GO", "2 na sala"));
    EXPECT_TRUE(Reads("POKER SPIN", "2 formatos"));
    EXPECT_TRUE(Reads("POKER SPIN", "Prêmio até 100x"));
    EXPECT_TRUE(Reads("FREEROLL DIÁRIO", "Em 2h 00m"));

    // Tiles are found by their title on the current page, so the test goes back to the grid before
    // it opens the next group.
    app.Back();
    app.Tap("MODOS ESPECIAIS");
    EXPECT_TRUE(Reads("DESAFIO DIÁRIO", "Já jogou · 1h 01m"));
    EXPECT_TRUE(Reads("CAMPANHA", "Próximo: Conceição"));

    app.Back();
    app.Tap("BLACKJACK");
    EXPECT_TRUE(Reads("VER MESAS", "Apostas de 10 a 250K"));
    EXPECT_TRUE(Reads("TORNEIOS", "3 na sala"));
    EXPECT_TRUE(Reads("ELIMINATÓRIO", "1 torneio"));
    // Seats are numbered nodes of the tile that are switched on or off: the fourth is on and the
    // fifth is off.
    EXPECT_TRUE(app.Find("VER MESAS").Child("Seat4")->IsActive());
    EXPECT_FALSE(app.Find("VER MESAS").Child("Seat5")->IsActive());
}

TEST_F(TileStatusTest, ADotStaysSeenOverARestartAndReturnsWithATicketOrANewLocalDay) {
    controls.Replace("get_freeroll", Freeroll());
    StartAt(app, {});
    EXPECT_TRUE(HasDot("TORNEIOS"));
    // Opening the group marks its news as seen. The restart that follows shows that this is stored
    // and not just kept in memory.
    app.Tap("TORNEIOS");
    StartAt(app, {});
    EXPECT_FALSE(HasDot("TORNEIOS"));

    // A new ticket is fresh news and lights the dot again, although the freeroll behind the first
    // one was already seen.
    app.Server.Get<DevServer::Items>().Grant(app.Player(), "ticket", "bronze");
    Refresh();
    EXPECT_TRUE(HasDot("TORNEIOS"));
    // Marks the ticket as seen as well, so that the change of day further down is the one thing
    // left that can light the dot.
    app.Tap("TORNEIOS");
    EXPECT_TRUE(Reads("SIT & GO", "Ingresso ×1"));
    EXPECT_TRUE(HasDot("SIT & GO"));
    EXPECT_FALSE(HasDot("POKER SPIN"));
    app.Back();

    // It is 15:00 UTC: eight hours east it is still today, and nine hours east tomorrow.
    app.Time.SetUtcOffsetSeconds(8 * 3600);
    Refresh();
    // Shows that a different offset alone does not bring the dot back; the local date has to
    // change.
    EXPECT_FALSE(HasDot("TORNEIOS"));
    app.Time.SetUtcOffsetSeconds(9 * 3600);
    Refresh();
    EXPECT_TRUE(HasDot("TORNEIOS"));
}

TEST_F(TileStatusTest, LongListsOfTournamentsAndTicketsCountEachTournamentsFirstTicket) {
    constexpr int kTournaments = 1500;
    TierListDto lists;
    ItemsDto items;
    for (int number = 0; number < kTournaments; ++number) {
        const std::string id = "torneio-" + std::to_string(number);
        // The remainder by 3 deals the tournaments out evenly: 0 gives a Sit & Go, 1 a special
        // with a bounty and 2 a spin, 500 of each.
        lists.tournaments.push_back({.id = id, .bounty = number % 3 == 1, .spin = number % 3 == 2});
        // Even numbers get a ticket of their own with a count of 2. Odd ones get a ticket whose id
        // matches no tournament and must not be counted.
        items.tickets.push_back({.id = number % 2 == 0 ? id : "outro-" + id, .count = 2});
    }
    for (int number = 0; number < kTournaments; number += 2) {
        // A second ticket for the same tournament, further down the list. The first one counts, so
        // these 50 must not show up anywhere.
        items.tickets.push_back({.id = "torneio-" + std::to_string(number), .count = 50});
    }
    controls.Replace("list_tables", lists);
    controls.Replace("get_items", items);
    controls.Replace("get_freeroll", FreerollDto{.usedToday = true, .nextInMs = 7'230'000});
    StartAt(app, {"TORNEIOS"});
    Refresh();

    // Every sixth tournament is of one category and has a ticket.
    for (const char* tile : {"SIT & GO", "POKER SPIN", "TORNEIOS ESPECIAIS"}) {
        // A category has 250 tournaments with a ticket, and 250 * 2 = 500. Adding the second
        // tickets would give 250 * 52 = 13,000.
        EXPECT_TRUE(Reads(tile, "Ingresso ×500")) << tile;
    }
    app.Back();
    // The three categories together, 3 * 500. That this equals the number of tournaments is a
    // coincidence.
    EXPECT_TRUE(Reads("TORNEIOS", "Ingresso ×1500"));
}

TEST_F(TileStatusTest, ShortcutsSayWhenTheirChipsCome) {
    controls.Replace("get_rewards", RewardsDto{.chips = 5000, .daily{.canClaim = true}});
    controls.Replace("get_wheel", WheelDto{.reason = "sem mão"});
    StartAt(app, {});
    EXPECT_TRUE(Reads("BÔNUS DIÁRIO", "Disponível agora!"));
    // The bonus is claimed in the shop, so the dot has to show on the shop's tab as well as on the
    // shortcut.
    EXPECT_TRUE(HasDot("BÔNUS DIÁRIO") && HasDot("Loja"));
    EXPECT_TRUE(Reads("FICHAS GRÁTIS", "Quando faltar ficha"));
    EXPECT_TRUE(Reads("ROLETA DA SORTE", "Jogue uma mão"));

    controls.Replace(
        "get_rewards",
        RewardsDto{.chips = 5000, .daily{.nextInMs = 90'000}, .rescue{.eligible = true, .nextInMs = 30'000}});
    controls.Replace("get_wheel", WheelDto{.nextInMs = 8000});
    Refresh();
    // 90,000 ms make 1 minute and 30 seconds; below a minute the line shows seconds alone.
    EXPECT_TRUE(Reads("BÔNUS DIÁRIO", "Em 1m 30s"));
    EXPECT_FALSE(HasDot("BÔNUS DIÁRIO") || HasDot("Loja"));
    EXPECT_TRUE(Reads("FICHAS GRÁTIS", "Em 30s"));
    EXPECT_TRUE(Reads("ROLETA DA SORTE", "Em 8s"));
    // Runs past the 8 second countdown, which must stay at zero. The next extras are not due yet,
    // so no new reply starts it again.
    app.Wait(16);
    EXPECT_TRUE(Reads("ROLETA DA SORTE", "Em 0s"));
}

TEST_F(TileStatusTest, SocialNewsLightsItsTileAndTheSocialButton) {
    controls.Replace("get_rewards", RewardsDto{.chips = 5000});
    StartAt(app, {});
    EXPECT_FALSE(HasDot("SOCIAL"));
    // Set directly on the collection, without a refresh: the dot has to follow at once.
    Collection::SetAlbumNew(true);
    EXPECT_TRUE(HasDot("SOCIAL"));

    controls.Replace("get_rewards", RewardsDto{.chips = 5000, .missionsReady = 1, .achievementsNew = 2});
    Refresh();
    app.Tap("SOCIAL");
    EXPECT_TRUE(Reads("ÁLBUM", "Novidades na coleção!"));
    EXPECT_TRUE(Reads("MISSÕES", "1 pronta para resgatar"));
    EXPECT_TRUE(Reads("CONQUISTAS", "Novas conquistas!"));
    // Clears the news on the client alone. The tile must fall back to its plain line although the
    // last reply still spoke of two.
    app.App().SetAchievementsNew(0);
    EXPECT_TRUE(Reads("CONQUISTAS", "ABRIR ›"));
    EXPECT_FALSE(HasDot("CONQUISTAS"));
}

TEST_F(TileStatusTest, TheLargestNumbersThatAServerCanSendDoNotWrap) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Two tables with 2,147,483,647 players each add up to 4,294,967,294, which a 32-bit int
    // cannot hold.
    controls.Replace("list_tables", TierListDto{.tiers = {{.players = kMax}, {.players = kMax}}});
    // The distance from floor to xp is twice the largest int, and the one from floor to next level
    // is zero. The bar must neither overflow nor divide by zero, and ends up full.
    controls.Replace("get_profile", ProfileDto{.xp = kMax, .xpFloor = -kMax, .xpNext = -kMax});
    controls.Replace("get_rewards", RewardsDto{.chips = kMax});
    StartAt(app, {});
    // The wallet is already at the largest int, so adding 5 has to leave it there instead of
    // wrapping to a negative number.
    app.App().AddChips(5);
    EXPECT_TRUE(Reads("POKER", "4294967294 jogando agora"));
    EXPECT_TRUE(app.SeesExactly("2.147.483.647"));
    EXPECT_EQ(app.FindNamed("XpFill").Width(), app.FindNamed("XpBg").Width());
}

}  // namespace
}  // namespace Devaze::Testing
