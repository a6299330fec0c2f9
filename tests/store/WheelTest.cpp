/*
 * Checks the daily wheel from the spin to the payout: the server picks the segment, the wheel must
 * stop with it under the pointer, and only then may the prize and the new balance show. Other
 * tests cover double taps, closing in mid-spin, refusals, and lists or indexes the wheel cannot
 * draw in full. The tests with an app start as a guest and read the stop from where the labels
 * stand on screen. The last test checks the texts and colours alone.
 */
#include <climits>

#include <gmock/gmock.h>

#include "devserver/core/Calendar.h"
#include "devserver/player/Items.h"
#include "store/rewards/WheelLook.h"
#include "support/ExpectedLog.h"
#include "support/app/RewardRoutes.h"
#include "ui/Formats.h"

namespace Devaze::Testing {
namespace {

using namespace RewardRoutes;

// Amounts run from 1, so the segment at index i carries the amount i + 1 and its label tells which
// one it is.
WheelDto WheelOf(int segments) {
    WheelDto wheel{.available = true};
    for (int i = 1; i <= segments; ++i) wheel.segments.push_back({"c", "chips", i, "", "Prêmio " + std::to_string(i)});
    return wheel;
}

class WheelTest : public testing::Test {
protected:
    WheelTest() { app.StartAsGuest(); }

    /// The label that is highest on the screen is the one under the pointer.
    std::string UnderPointer() {
        // Screen y grows upwards here, so the greatest y is the highest label. Hidden labels do
        // not count, and with none shown the result is empty.
        const Label* top = nullptr;
        for (const auto& child : app.FindNamed("Wheel").Children()) {
            const auto* label = dynamic_cast<const Label*>(child.get());
            if (!label || !label->IsShown()) continue;
            if (!top || label->ToScreen({0, 0}).y > top->ToScreen({0, 0}).y) top = label;
        }
        return top ? top->Text() : "";
    }

    AppDriver app;
};

TEST_F(WheelTest, ItStopsOnTheServersSegmentAndPaysThatPrize) {
    // In the order of the server's segments, since the position in this table is the index that
    // the wheel must stop on.
    const std::pair<const char*, const char*> kStops[] = {
        {"500", "+500 fichas"},  {"1K", "+1.000 fichas"},   {"2K", "+2.000 fichas"},
        {"5K", "+5.000 fichas"}, {"10K", "+10.000 fichas"}, {"50K", "+50.000 fichas"},
        {"50 XP", "+50 XP"},     {"150 XP", "+150 XP"},     {"Ingresso\nPrata", "1 Ingresso Prata"}};
    const int chipsBefore = app.Player().chips;
    for (int segment = 0; segment < Count(kStops); ++segment) {
        SCOPED_TRACE(segment);
        // There is one free spin per server day, so every round needs a new one.
        app.Server.SkipMs(DevServer::Calendar::kDayMs);
        OpenWheel(app);
        const std::string header = HeaderChips(app);
        Spin(app, segment);
        // Drops the sounds of the start, so that the count below covers the stop alone.
        app.Sounds.Played.clear();
        // Ends shortly before the result, which must follow within half a second. Up to then the
        // header has to keep the old balance.
        app.Wait(4.3);
        EXPECT_EQ(HeaderChips(app), header) << "the balance gives the prize away";

        app.WaitFor("Você ganhou!", 0.5);
        EXPECT_EQ(UnderPointer(), kStops[segment].first);
        const Node& highlight = app.FindNamed("Highlight");
        // The highlight is a child of the wheel and turns with it, so its angle on screen is the
        // sum of both, wrapped into one turn.
        const float lightStart = Repeat(highlight.Rotation() + app.FindNamed("Wheel").Rotation(), 360);
        // Nine segments take 40 degrees each, so a stop in the middle leaves 20 between the
        // segment's start and the pointer. The tolerance of 12.9 allows 7.1 to 32.9, which keeps
        // the pointer clear of both edges.
        EXPECT_NEAR(lightStart, 20, 0.32 * 40 + 0.1) << "degrees before the pointer";
        EXPECT_TRUE(app.SeesExactly(kStops[segment].second));
        // The stops at indexes 3 to 5, the three largest chip prizes, must not play "win".
        EXPECT_EQ(app.Sounds.Count("win"), segment >= 3 && segment <= 5 ? 0 : 1);
        EXPECT_EQ(HeaderChips(app), PageStyle::Chips(app.Player().chips));
        EXPECT_TRUE(app.Sees("Próximo giro em "));
        app.Tap("Fechar");
    }
    // The six chip prizes add up: 500 + 1.000 + 2.000 + 5.000 + 10.000 + 50.000 = 68.500. The XP
    // below is 50 + 150.
    EXPECT_EQ(app.Player().chips, chipsBefore + 68'500);
    EXPECT_EQ(app.Player().xp, 200);
    EXPECT_EQ(app.Server.Get<DevServer::Items>().Tickets(app.Player(), "prata"), 1);
    app.WaitUntilGone("Gire grátis!", 3);
}

TEST_F(WheelTest, ADoubleTapSpinsOnceAndClosingMidSpinLosesNothing) {
    const int before = app.Player().chips;
    OpenWheel(app);
    // Keeps the spin unanswered, so that the further taps and the closing all fall before the
    // result is known.
    app.Server.Controls.Delay("spin_wheel", 1);
    app.Tap("GIRAR");
    app.Tap("GIRAR");
    app.WaitFor("Girando...");
    app.Tap("GIRAR");
    app.Tap("Fechar");
    EXPECT_EQ(app.Server.Controls.CallsTo("spin_wheel").size(), 1);

    // The answer arrives while the wheel is closed. The app must still take over the new balance,
    // which the last check compares with the server's.
    app.Wait(2);
    OpenWheel(app);
    app.Wait(5);
    EXPECT_TRUE(app.Sees("Você já girou hoje"));
    EXPECT_FALSE(app.Find("GIRAR").IsEnabled());
    EXPECT_TRUE(app.Player().chips > before || app.Player().xp > 0);
    EXPECT_EQ(app.App().ChipsNow(), app.Player().chips);
}

TEST_F(WheelTest, RefusalsAndFailuresAreTold) {
    app.Server.Controls.Fail("get_wheel", 500, "falha simulada", 1);
    ExpectWarning("Falha ao carregar a roda: ");
    OpenWheel(app);
    EXPECT_TRUE(app.Sees("Não foi possível carregar agora"));
    EXPECT_FALSE(app.Find("GIRAR").IsEnabled());
    app.Back();

    // The answer holds both a reason and a wait, and the reason must win: a countdown would
    // promise a spin that time alone does not bring.
    app.Server.Controls.Replace("get_wheel", WheelDto{.reason = "Jogue uma mão antes", .nextInMs = 5000}, 1);
    OpenWheel(app);
    EXPECT_TRUE(app.Sees("Jogue uma mão antes"));
    EXPECT_FALSE(app.Sees("Próximo giro"));
    app.Back();

    OpenWheel(app);
    app.Server.Controls.Fail("spin_wheel", 500, "falha simulada", 1);
    ExpectWarning("Falha ao girar a roda: ");
    app.Tap("GIRAR");
    app.WaitFor("Não foi possível girar agora");
    app.Back();

    OpenWheel(app);
    // Spends the day's spin after the app has loaded the wheel, so the button is still on and the
    // refusal comes from the server.
    app.Server.Call(app.Player(), "spin_wheel");  // on another device
    app.Tap("GIRAR");
    app.WaitFor("Você já girou hoje");
    // A refused spin must leave the wheel where it stood, since any turn would look like a result.
    EXPECT_EQ(app.FindNamed("Wheel").Rotation(), 0);
}

TEST_F(WheelTest, AnyListAndAnyIndexStillShowThePrize) {
    struct Case {
        int segments;
        int index;
        // Whether a drawn segment matches the index. Cases that leave it out get false.
        bool lit;
    };
    // At most 12 segments are drawn. Of 14, index 11 is the last that can light up, while index 13
    // is in the list but has no place on the wheel.
    for (const auto [segments, index, lit] :
         {Case{0, 0}, {1, 0, true}, {3, -1}, {3, INT_MAX}, {14, 13}, {14, 11, true}}) {
        SCOPED_TRACE(testing::Message() << index << " of " << segments);
        app.Server.Controls.Replace("get_wheel", WheelOf(segments));
        // No segment holds 7 XP, so that text can only come from the prize in the spin's own
        // answer, which must show even when the index fits nothing.
        app.Server.Controls.Replace("spin_wheel", WheelSpinDto{true, "", index, WheelPrizeDto{"", "xp", 7}});
        OpenWheel(app);
        EXPECT_EQ(app.Sees("Prêmio 12"), segments >= 12);
        EXPECT_FALSE(app.Sees("Prêmio 13"));
        Spin(app, 0);
        app.WaitFor("+7 XP");
        // Index 11 stops under the label "12", as the amounts count from one.
        if (lit) EXPECT_EQ(UnderPointer(), std::to_string(index + 1));
        if (segments > 0) EXPECT_EQ(app.FindNamed("Wheel").Child("Highlight")->IsShown(), lit);
        app.Back();
    }
}

TEST_F(WheelTest, TheShippedDiscStandsOnlyForItsOwnWheel) {
    app.Keep<PlainWheelArt>();
    OpenWheel(app);
    // Kept across closing and opening again, so the second check looks at the same node and not at
    // a new one.
    const Node& disc = *app.FindNamed("Wheel").Child("Disc");
    EXPECT_TRUE(disc.IsShown());
    // The disc brings its own drawing, so the labels are hidden while it stands.
    EXPECT_EQ(UnderPointer(), "");
    app.Back();

    // As many segments as the server's own wheel but with other prizes, so an equal count alone
    // must not bring the disc back.
    app.Server.Controls.Replace("get_wheel", WheelOf(9));
    OpenWheel(app);
    EXPECT_FALSE(disc.IsShown());
    EXPECT_NE(UnderPointer(), "");
}

TEST(WheelTestLook, ChancesRoundHalfToEvenAndNeighboursDiffer) {
    using namespace WheelLook;
    // Halves go to the even digit: 0.25 percent becomes 0,2 and 0.35 percent becomes 0,4. A whole
    // number such as 30 loses its decimal.
    for (const auto& [chance, line] :
         {std::pair{0.125f, "A  12,5%"}, {0.3f, "A  30%"}, {0.0025f, "A  0,2%"}, {0.0035f, "A  0,4%"}}) {
        EXPECT_EQ(ChanceLine({.label = "A", .chance = chance}), line);
    }
    // The same segment is used in every place, so only the position can make two neighbours
    // differ.
    const WheelSegmentDto plain{.kind = "chips", .amount = 49'999};
    for (int count = 2; count <= kMaxSegments; ++count) {
        // The remainder closes the ring by comparing the last segment with the first: of three,
        // index 2 meets index 0. With an odd count, two alternating colours would clash there.
        for (int i = 0; i < count; ++i) EXPECT_NE(ColorOf(plain, i, count), ColorOf(plain, (i + 1) % count, count));
    }
}

}  // namespace
}  // namespace Devaze::Testing
