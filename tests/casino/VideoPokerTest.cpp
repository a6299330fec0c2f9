/*
 * Drives the video poker machine through the app's own screen: bets, holds, draws, and what is
 * shown when calls are slow, fail or return odd data. The fixture opens the machine with 5000
 * chips, and its helpers read the drawn nodes rather than the app's state. Hands and payouts come
 * from the server, so leaving and entering again shows what the server kept. Tests that replace
 * the opening reply have to start the app again to see it.
 */
#include <climits>

#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/VideoPokerRoutes.h"
#include "ui/kit/CardUi.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Testing {
namespace {

using namespace VideoPokerRoutes;
using testing::ElementsAre;
using testing::IsEmpty;

class VideoPokerTest : public testing::Test {
protected:
    VideoPokerTest() {
        // The wallet is set before the app starts, so the expected balances can be counted from
        // 5000.
        app.Player().chips = 5000;
        app.StartAsGuest();
        Enter(app);
    }

    Button& Choice(std::string_view number) { return app.FindNamed<Button>(number); }
    bool ShowsCard(int place, std::string_view code) {
        // The card has no name of its own here; it is found as the parent of its hold marker.
        Node& card = *app.FindNamed("Hold" + std::to_string(place)).Parent();
        return app.Sees(card) && card.Find<Image>()->GetSprite() == CardUi::Face(code);
    }
    // Numbers of the pay rows whose light is visible, counted from 0 at the top. Headings, names
    // and cells are children of the same node, so the count moves on at the lights alone.
    std::vector<int> LitRows() {
        std::vector<int> lit;
        int row = 0;
        for (const auto& child : app.FindNamed("Paytable").Children()) {
            if (child->Name() != "RowLight") continue;
            if (child->Find<Image>()->GetColor().a > 0) lit.push_back(row);
            ++row;
        }
        return lit;
    }

    AppDriver app;
};

TEST_F(VideoPokerTest, DealHoldAndDrawPayByTheTable) {
    // Three coins of 50 make the bet of 150, which leaves 4,850 of the 5,000 chips.
    app.Tap(Choice("3"));
    app.Tap(Choice("50"));
    EXPECT_TRUE(app.SeesExactly("APOSTA\n150"));
    Deal(app);
    EXPECT_TRUE(app.SeesExactly("4.850"));
    EXPECT_FALSE(Choice("5").IsEnabled());

    // The second tap on place 4 lets that card go again, so three stay held and places 3 and 4 are
    // drawn anew.
    Hold(app, {0, 1, 2, 4, 4});
    EXPECT_EQ(std::ranges::count(app.VisibleTexts(), "SEGURAR"), 3);
    Draw(app);
    EXPECT_TRUE(ShowsCard(2, "Kd") && ShowsCard(3, "7h") && ShowsCard(4, "7d"));
    // The full house pays nine times the bet: 9 x 150 = 1,350, and 4,850 + 1,350 = 6,200.
    EXPECT_TRUE(app.SeesExactly("FULL HOUSE   +1.350"));
    EXPECT_THAT(LitRows(), ElementsAre(3));
    EXPECT_TRUE(app.SeesExactly("6.200"));

    Deal(app);
    EXPECT_THAT(LitRows(), IsEmpty()) << "the last hand's row";
    EXPECT_FALSE(app.Sees("FULL HOUSE") || app.Sees("SEGURAR"));
    Draw(app);
    EXPECT_TRUE(app.SeesExactly("SEM PRÊMIO"));
    EXPECT_EQ(app.Sounds.Count("lose"), 1);
    app.Tap("Sair");
    // The menu's chip count may take time to catch up with the wallet, hence the wait instead of a
    // direct check.
    app.WaitUntil([&] { return app.App().MenuVisible() && app.App().ChipsNow() == app.Player().chips; });
}

TEST_F(VideoPokerTest, AHandThatWasLeftComesBackWithoutItsHolds) {
    app.Tap(Choice("100"));
    Deal(app);
    Hold(app, {0});
    app.Tap("Sair");
    // A fresh start drops whatever the app remembered, so the cards and the bet of 5 x 100 must
    // come from the server. The second time, further down, the app keeps running and the hold
    // still has to be gone.
    app.StartAsGuest();
    Enter(app);
    EXPECT_TRUE(ShowsCard(0, "Ks") && ShowsCard(4, "9s"));
    EXPECT_TRUE(app.SeesExactly("APOSTA\n500"));

    Hold(app, {3});
    app.Tap("Sair");
    Enter(app);
    EXPECT_FALSE(app.Sees("SEGURAR"));
    Hold(app, {0, 1});
    Draw(app);
    EXPECT_TRUE(app.SeesExactly("DOIS PARES   +1.000"));
}

TEST_F(VideoPokerTest, NoInputIsTakenDuringACallOrWhileCardsMove) {
    app.Server.Controls.Hold("vp_deal");
    app.Tap("DISTRIBUIR");
    // The first call is still held, so this tap must not send another deal.
    app.Tap("DISTRIBUIR");
    app.Server.Controls.Restore("vp_deal");
    // Half a second after the reply the cards are still moving; the hold and the draw tapped then
    // must be dropped, not kept for later.
    app.Wait(0.5);
    Hold(app, {0});
    app.Tap("TROCAR");
    app.Wait(1);
    EXPECT_FALSE(app.Sees("SEGURAR"));
    EXPECT_EQ(app.Server.Controls.CallsTo("vp_deal").size(), 1);
    EXPECT_THAT(app.Server.Controls.CallsTo("vp_draw"), IsEmpty());
}

TEST_F(VideoPokerTest, AReplyAfterLeavingMakesNoSoundInTheMenu) {
    Deal(app);
    app.Server.Controls.Delay("vp_draw", 1);
    app.Tap("TROCAR");
    app.Tap("Sair");
    // Forgets the sounds of the taps themselves, so whatever is left was caused by the late reply.
    app.Sounds.Played.clear();
    app.Wait(4);
    EXPECT_THAT(app.Sounds.Played, IsEmpty());
    Enter(app);
    // The draw was settled on the server although its reply came too late, so the machine opens on
    // the result and is ready for a new deal.
    EXPECT_TRUE(app.SeesExactly("SEM PRÊMIO"));
    EXPECT_TRUE(app.Find("DISTRIBUIR").IsEnabled());
}

TEST_F(VideoPokerTest, FailuresAndRefusalsShowAHint) {
    // The last argument makes one call fail, so the next deal gets a real answer.
    app.Server.Controls.Fail("vp_deal", 500, "falha simulada", 1);
    ExpectWarning("Falha no vídeo poker: ");
    Deal(app);
    EXPECT_TRUE(app.Sees("Não foi possível enviar a jogada"));

    app.Player().chips = 30;  // spent on another device
    Deal(app);
    EXPECT_TRUE(app.Sees("insuficientes"));
    EXPECT_FALSE(app.Find("DISTRIBUIR").IsEnabled());
    // The machine starts with five coins, which cost more than the 30 chips left; three coins fit,
    // so the button comes back.
    app.Tap(Choice("3"));
    EXPECT_TRUE(app.Find("DISTRIBUIR").IsEnabled());
    app.WaitUntilGone("insuficientes", 2);

    Deal(app);
    Hold(app, {0});
    ASSERT_TRUE(app.Sees("SEGURAR"));
    app.Tap("Sair");
    app.Server.Controls.Fail("vp_state");
    ExpectWarning("Falha ao abrir o vídeo poker: ");
    Enter(app);
    EXPECT_TRUE(app.Sees("Não foi possível abrir a máquina"));
    EXPECT_FALSE(app.Sees("SEGURAR")) << "a draw would discard the card that looks held";
}

TEST_F(VideoPokerTest, ShortRowsAndOddViewsAreDrawnAsFarAsTheyGo) {
    // Two cards instead of five, a row with two pays, a row with none, and the extreme bet
    // numbers: none of it may stop the screen from opening.
    VpViewDto view{.phase = "done", .hand = {"As", "Kd"}, .coins = INT_MIN, .denom = INT_MAX};
    view.paytable = {{"a", "Curta", {7, 400}}, {"b", "Vazia", {}}};
    app.Server.Controls.Replace("vp_state", VpReplyDto{.ok = true, .view = view});
    app.StartAsGuest();
    Enter(app);
    // The second pay of the short row, 400, is shown as 2 x 400 = 800.
    EXPECT_TRUE(app.SeesExactly("800") && app.SeesExactly("Vazia"));
    EXPECT_THAT(app.FindNamed("Cards").Children(), IsEmpty());

    // The table is drawn once, so the row that wins here is not on it.
    view = {
        .phase = "done", .hand = {"As", "", "10h", "??", "2c"}, .resultKey = "c", .resultName = "Nova", .payout = 9};
    // The new view began with an empty pay table, so this makes three rows. The winning one has
    // index 2, while the table on screen has rows 0 and 1 alone.
    view.paytable.resize(3, {.key = "z"});
    view.paytable[2].key = "c";
    app.Server.Controls.Replace("vp_deal", VpReplyDto{.ok = true, .view = view});
    Deal(app);
    EXPECT_TRUE(app.SeesExactly("NOVA   +9"));
    EXPECT_THAT(LitRows(), IsEmpty());
}

TEST_F(VideoPokerTest, AHugePayTableDrawsOnlyTheRowsThatItsFrameHolds) {
    VpViewDto view{.phase = "done", .resultKey = "par", .resultName = "Par", .payout = 10};
    view.paytable.resize(20'000, {"par", "Par", {1, 2, 3, 4, 5}});
    app.Server.Controls.Replace("vp_state", VpReplyDto{.ok = true, .view = view});
    app.StartAsGuest();
    Enter(app);

    constexpr int kRowsShown = 10, kHeadings = 1 + 5, kPiecesOfARow = 1 + 1 + 5;  // light, name, five cells
    // That is 1 + 6 + 10 x 7 = 77 nodes, however many of the 20,000 rows the server sends.
    EXPECT_EQ(Count(app.FindNamed("Paytable").Children()), 1 + kHeadings + kRowsShown * kPiecesOfARow);
    EXPECT_THAT(LitRows(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9)) << "every row drawn that pays the hand";
}

TEST_F(VideoPokerTest, WithoutAnimationsTheCardsAndTheResultShowAtOnce) {
    // Set before the deal, so that neither the deal nor the draw has cards to wait for.
    CasinoUi::Instant = true;
    Deal(app);
    app.Tap("TROCAR");
    app.WaitFor("SEM PRÊMIO", 0.2);
    // Nothing was held, so the draw replaced the cards from the first place to the last.
    EXPECT_TRUE(ShowsCard(0, "7h") && ShowsCard(4, "Qs"));
}

}  // namespace
}  // namespace Devaze::Testing
