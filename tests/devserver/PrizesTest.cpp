/*
 * Checks the prizes that come on top of play (the wheel, achievements, the album and its stickers,
 * the welcome-back gift) and the video poker machine. Most tests send requests straight to the
 * server for Ana's account and compare the reply with her chips. Feats is also checked alone on
 * made-up hands, and one test plays real hands through a guest's client to follow a sticker from
 * the table to the notice and the album.
 */
#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "devserver/poker/rules/Cards.h"
#include "devserver/rewards/Album.h"
#include "devserver/rewards/Feats.h"
#include "devserver/videopoker/VideoPoker.h"
#include "net/Payload.h"
#include "tests/devserver/poker/PokerFixture.h"

namespace Devaze::DevServer {
namespace {

using testing::UnorderedElementsAreArray;

struct PrizesTest : PokerFixture {
    template <class Reply>
    Reply Call(const std::string& id, const std::string& payload = {}) {
        return Json::Read<Reply>(server.Call(ana, id, payload));
    }
    VpReplyDto Deal(int coins, int denom) {
        return Call<VpReplyDto>("vp_deal", Payload("coins", coins, "denom", denom));
    }
    VpReplyDto Draw(std::vector<bool> holds) { return Call<VpReplyDto>("vp_draw", Payload("holds", holds)); }

    Account& ana = server.Accounts.Create("Ana");
};

TEST_F(PrizesTest, TheWheelDrawsByTheChancesThatItLists) {
    constexpr int kSpins = 2000;
    std::map<int, int> stops;
    for (int day = 0; day < kSpins; ++day) {
        // A new day for each spin, so that the wheel may be spun again.
        server.SkipMs(Calendar::kDayMs);
        ++stops[Call<WheelSpinDto>("spin_wheel").index];
    }
    const auto wheel = Call<WheelDto>("get_wheel");
    for (int i = 0; i < Count(wheel.segments); ++i) {
        const double expected = kSpins * wheel.segments[i].chance;
        // Allows about four standard deviations. A chance of 0.25 gives 500 expected stops and a
        // margin of about 89, so an honest wheel very rarely fails.
        EXPECT_NEAR(stops[i], expected, 4 * std::sqrt(expected)) << wheel.segments[i].id;
    }
}

TEST_F(PrizesTest, NothingIsPaidBeforeItIsEarned) {
    // Each condition is begun but not met: one hand where "hands_10" wants ten, one sticker of a
    // page, and six days away.
    server.HandFinished.Raise(ana, {});
    server.Get<Album>().Give(ana, "flush");
    server.SkipMs(6 * Calendar::kDayMs);
    server.Accounts.Touch(ana);

    EXPECT_FALSE(Call<WelcomeClaimDto>("claim_welcome_back").ok);
    for (const char* request : {R"({"id":"hands_10"})", R"({"all":true})"}) {
        EXPECT_FALSE(Call<AchievementClaimDto>("claim_achievement", request).ok);
    }
    // Page -1 must be refused like an unfinished page, not used as an index.
    for (const char* request : {R"({"page":1})", R"({"page":-1})", R"({"album":true})"}) {
        EXPECT_FALSE(Call<AlbumClaimDto>("claim_album", request).ok);
    }
    EXPECT_EQ(ana.chips, kWallet);
}

TEST_F(PrizesTest, PokerHandsEarnTheirStickers) {
    struct Case {
        const char* hole;
        const char* board;
        int won;
        std::vector<std::string> stickers;
    };
    // Some cases sit next to a near miss. "6s 2d" could make ace to five but holds the better two
    // to six, so it earns no "wheel". The same full house of kings is a "cooler" only when it wins
    // nothing. The 7-2 hand wins 1000 at a big blind of 10, which is 100 big blinds, without even
    // a pair.
    const Case kCases[] = {
        {"As Ah", "", 20, {"aces"}},
        {"7c 2d", "Ks Qh 9d 5c 4s", 1000, {"win_72", "bluff", "big_pot"}},
        {"As 2d", "3c 4h 5s Kd Kh", 20, {"wheel"}},
        {"6s 2d", "3c 4h 5s Ad Kh", 20, {}},
        {"Ah Kh", "Qh Jh Th 2c 2d", 20, {"royal_flush"}},
        {"9h Kh", "Qh Jh Th 2c 2d", 20, {"straight_flush"}},
        {"Ks Kh 8c 3d", "Kd 9h 9s 2c 4d", 20, {"omaha_full"}},
        {"Ks Kh", "Kd 9h 9s 2c 4d", 0, {"cooler"}},
    };
    for (const auto& [hole, board, won, stickers] : kCases) {
        const HandRecordDto hand{.bigBlind = 10,
                                 .players = {{.isHero = true, .hole = SplitCards(hole), .won = won}},
                                 .board = SplitCards(board)};
        EXPECT_THAT(Feats::OfPokerHand(hand), UnorderedElementsAreArray(stickers)) << hole;
    }
}

TEST_F(PrizesTest, AStickerWonAtATableIsAnnouncedOnlyTheFirstTime) {
    rig.Seats = 2;
    // The same deal each time makes the first seat win with aces again, so the second hand earns
    // the sticker a second time.
    rig.EveryDeal = FirstSeatWins();
    Guest& guest = NewGuest();
    std::vector<std::string> announced;
    guest.Client->Notified.Add([&](int code, const std::string&, const NoticeDto& notice) {
        if (code == 104) announced.push_back(notice.sticker);
    });
    guest.Habit = "call";
    Enter(guest, guest.Client->JoinTableAsync("iniciante"));
    UntilHandEnds(guest);
    UntilHandEnds(guest);

    EXPECT_EQ(std::ranges::count(announced, "aces"), 1);
    // The repeat is counted in the album although it was not announced.
    EXPECT_EQ(server.Get<Album>().View(*guest.Own).pages.at(1).stickers.at(0).count, 2);
}

TEST_F(PrizesTest, VideoPokerPaysEachCombination) {
    // The number is the pay for each chip bet. A pair of jacks gives the bet back, and a pair of
    // tens gives nothing.
    const std::pair<const char*, int> kHands[] = {
        {"Ts Js Qs Ks As", 800}, {"As 2s 3s 4s 5s", 50}, {"9s 9h 9d 9c 2s", 25}, {"9s 9h 9d 2c 2s", 9},
        {"2s 5s 9s Js Ks", 6},   {"Ts Jh Qs Ks As", 4},  {"9s 9h 9d 3c 2s", 3},  {"9s 9h 3d 3c 2s", 2},
        {"Js Jh 4d 3c 2s", 1},   {"Ts Th Ad Kc Qs", 0},  {"As Kh 9d 3c 2s", 0}};
    for (const auto& [cards, perCoin] : kHands) {
        server.Get<VideoPoker>().FixedCards = cards;
        const int before = ana.chips;
        EXPECT_THAT(Deal(5, 10).view.hand, SizeIs(5)) << "the cards to draw stay secret";
        // Five coins of 10 make a bet of 50. Holding all five cards keeps the fixed hand, so four
        // of a kind pays 50 * 25 = 1250, a gain of 1200.
        EXPECT_EQ(Draw(std::vector(5, true)).view.payout, 50 * perCoin) << cards;
        EXPECT_EQ(ana.chips, before + 50 * (perCoin - 1));
    }
}

TEST_F(PrizesTest, VideoPokerRefusesMovesOutOfTurnAndOddBets) {
    EXPECT_FALSE(Draw(std::vector(5, true)).ok);
    // Two negatives multiply to a plausible bet of 10, so coins and denom must each be checked and
    // not just their product.
    for (const auto& [coins, denom] : {std::pair{0, 10}, {6, 10}, {-1, -10}, {1, 11}})
        EXPECT_FALSE(Deal(coins, denom).ok);

    ASSERT_TRUE(Deal(1, 10).ok);
    EXPECT_FALSE(Deal(1, 10).ok);
    EXPECT_FALSE(Draw({true}).ok);
    // Of the two deals only the accepted one was paid for, and the refused draw has left the hand
    // open for the next one.
    EXPECT_EQ(ana.chips, kWallet - 10);
    EXPECT_TRUE(Draw(std::vector(5, false)).ok);
    EXPECT_FALSE(Draw(std::vector(5, false)).ok);
}

}  // namespace
}  // namespace Devaze::DevServer
