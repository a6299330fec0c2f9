/*
 * Plays, lists and replays hands through the app. One test plays a rigged hand on the development
 * server and compares its payout with the history and the replay; the others record hands directly
 * or replace the replies. The history panel loads the list and the statistics, and VER REPLAY
 * fetches one hand and opens it step by step. Odd records and failed calls check that the panel
 * keeps working with whatever it was given.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "devserver/poker/Poker.h"
#include "platform/gfx/Screen.h"
#include "platform/widgets/Image.h"
#include "support/ExpectedLog.h"
#include "support/app/ProfileRoutes.h"
#include "support/ui/Sight.h"
#include "ui/Formats.h"

namespace Devaze::Testing {
namespace {

using namespace Profile;

struct HandsPanelTest : testing::Test, AppDriver {
    std::string Tile(int index) const { return FindNamed("Stat" + std::to_string(index)).Find<Label>()->Text(); }
    // Relies on PRÓXIMO being disabled at the last step, which is what ends the loop.
    void StepToTheEnd() {
        while (Find("PRÓXIMO").IsEnabled()) StepReplay(*this, 1);
    }
};

TEST_F(HandsPanelTest, AHandPlayedToShowdownReplaysWithTheSamePotAndWinner) {
    auto& rig = Server.Get<DevServer::Poker>().Rig;
    // One bot that always calls and fixed cards make the result certain: the ace on the board
    // gives the player three aces against a pair of kings.
    rig.Bots = 1;
    rig.Style = DevServer::BotStyle::AlwaysCalls;
    rig.EveryDeal = {{"As Ah", "Ks Kh"}, "Ad 3d 7h 8s Jc"};
    StartAsGuest();
    // The handler stays subscribed after this body ends, so the view it writes to must not be a
    // local variable.
    auto& table = Keep<TableViewDto>();
    App().Client()->StateReceived.Add([&table](const TableViewDto& view) { table = view; });
    Tap("JOGAR");
    for (const char* move : {"Pagar", "Passar", "Passar", "Passar"}) {
        // Both conditions are needed: the moves in the latest view say that it is the player's
        // turn, and the button says that the screen has caught up.
        WaitUntil([&] { return table.legal && Sees("Desistir"); }, 30);
        TapAndWait(*this, move);
    }
    WaitUntil([&] { return table.phase == "complete"; }, 30);
    const PayoutDto payout = table.payouts.at(0);
    ASSERT_EQ(payout.userId, Player().id);
    Tap("Sair");
    WaitUntil([&] { return App().MenuVisible() && !App().IsBusy(); });

    OpenHands(*this);
    const std::string pot = PageStyle::Chips(payout.amount);
    // Both players put in the same amount, so the winner's gain is half of the pot that is paid
    // out.
    EXPECT_TRUE(Sees("Ganhou  +" + PageStyle::Chips(payout.amount / 2)));
    EXPECT_TRUE(Sees("pote " + pot + "  ·  Trinca"));
    TapAndWait(*this, "VER REPLAY");
    StepToTheEnd();
    EXPECT_TRUE(SeesExactly("Showdown"));
    EXPECT_TRUE(SeesExactly("Pote " + pot));
    // Sharing a parent proves that the win is written at the player's own seat and not at the
    // bot's.
    EXPECT_EQ(FindLabel("Trinca  +" + pot).Parent(), FindLabel("Você").Parent());
    EXPECT_TRUE(SeesExactly("Par"));
}

TEST_F(HandsPanelTest, ListsTheHandsTheSessionsAndTheirStatistics) {
    StartAsGuest();
    OpenHands(*this);
    EXPECT_TRUE(Sees("Você ainda não jogou mãos."));
    // Without any hands each of the five tiles has a dash and no zero that could pass for a
    // result.
    for (int tile = 0; tile < 5; ++tile) EXPECT_EQ(Tile(tile), "-");
    Back();

    RecordAnEvening(*this);
    OpenHands(*this);
    for (const char* text : {"Ganhou  +370", "Desistiu  -10", "Perdeu  -150", "Empate  0", "12/03 12:32",
                             "12.400  (perdeu 6.200)\n1.240  (ganhou 620)"}) {
        EXPECT_TRUE(Sees(text)) << text;
    }
    EXPECT_EQ(Tile(2), "-5.150");
    EXPECT_EQ(Tile(4), "Sequência");
    Tap("SESSÕES");
    for (const char* text : {"5 mãos  ·  12/03 12:32", "+430 fichas", "1 mão  ·  12/03 12:04"}) {
        EXPECT_TRUE(SeesExactly(text)) << text;
    }
}

TEST_F(HandsPanelTest, TheReplayPlaysByItselfUntilTheEndOrAManualStep) {
    Record(*this, ShowdownHand());
    StartAsGuest();
    OpenReplay(*this);
    EXPECT_FALSE(Find("ANTERIOR").IsEnabled());
    Tap("TOCAR");
    // After 0.6 seconds the replay has not moved yet, and after 2.1 it has moved twice, from step
    // 1 to step 3.
    Wait(0.6);
    EXPECT_TRUE(Sees("Passo 1 de 11"));
    Wait(1.5);
    EXPECT_TRUE(Sees("Passo 3 de 11"));
    // Stepping by hand stops the playing: the replay goes back from 3 to 2 and is still there
    // three seconds later.
    Tap("ANTERIOR");
    Wait(3);
    EXPECT_TRUE(Sees("Passo 2 de 11"));

    Tap("TOCAR");
    // Reaching the last step also stops it. TOCAR then starts over from step 1, as there is
    // nothing left to play.
    WaitUntilGone("PARAR", 15);
    EXPECT_TRUE(Sees("Passo 11 de 11"));
    Tap("TOCAR");
    EXPECT_TRUE(Sees("Passo 1 de 11"));
    Tap("VOLTAR");
    EXPECT_TRUE(Sees("Ganhou  +370"));
}

TEST_F(HandsPanelTest, TheReplayFillsScreensWiderAndNarrowerThanItsStage) {
    Record(*this, ShowdownHand());
    StartAsGuest();
    OpenReplay(*this);
    const Color layer = FindNamed<Image>("Replay").GetColor();
    // At the same height one screen is wider and the other narrower than the stage, so bars would
    // open at the sides in one and above and below in the other.
    for (const int width : {2400, 1440}) {
        SetScreen(width, 1080);
        Step();
        const float right = Screen::Width() - 1, top = Screen::Height() - 1;
        const Sight sight;
        const std::vector<Node*>& nodes = sight.Nodes();
        // The points lie one unit inside the edges, where the layer has to reach.
        for (const Vec2 corner : {Vec2{1, 1}, Vec2{right, 1}, Vec2{1, top}, Vec2{right, top}}) {
            // Searches from the back of the list because later nodes are drawn in front. The first
            // image found is the one seen in that corner, and its colour has to be that of the
            // replay's layer.
            const auto front = std::find_if(nodes.rbegin(), nodes.rend(), [&](const Node* node) {
                return dynamic_cast<const Image*>(node) && node->ScreenRect().Contains(corner);
            });
            ASSERT_NE(front, nodes.rend());
            EXPECT_EQ(static_cast<const Image*>(*front)->GetColor(), layer)
                << width << " wide, at " << corner.x << ", " << corner.y << ": " << Sight::PathOf(**front);
        }
    }
}

TEST_F(HandsPanelTest, SaysWhyAHandDoesNotOpen) {
    Record(*this, ShowdownHand());
    StartAsGuest();
    // A reply that says ok but has no hand must not open an empty replay. A reason from the server
    // is shown as it is, and a failed call gets its own text and a warning.
    Server.Controls.Replace("get_hand", R"({"ok":true})");
    OpenReplay(*this);
    EXPECT_TRUE(SeesExactly("Não foi possível abrir a mão"));
    Server.Controls.Replace("get_hand", HandReplyDto{.error = "Expirou."});
    TapAndWait(*this, "VER REPLAY");
    EXPECT_TRUE(Sees("Expirou."));
    ExpectWarning("Falha ao abrir a mão: ");
    Server.Controls.Fail("get_hand");
    TapAndWait(*this, "VER REPLAY");
    EXPECT_TRUE(Sees("Não foi possível abrir a mão agora"));
}

TEST_F(HandsPanelTest, OddRecordsAreShownAsFarAsTheyMakeSense) {
    // These are values at the ends of their types: the time has no sensible date, and a loss of
    // INT32_MIN has no positive counterpart in 32 bits. The single "A" is not a whole card.
    HandHistoryDto history{.hands = {{.t = INT64_MAX, .net = INT32_MIN, .hole = {"A"}}},
                           .stats = {.hands = 3, .vpip = 33.333f, .biggestPots = {{.net = INT32_MIN}}}};
    Server.Controls.Replace("get_hand_history", history);
    StartAsGuest();
    OpenHands(*this);
    EXPECT_EQ(Tile(0), "33,3%");
    EXPECT_EQ(Tile(4), "-");
    EXPECT_FALSE(Sees("31/12"));

    // Twelve players are more than the replay has room for, so "Jogador 8" appears and "Jogador 9"
    // does not. The short board, the unknown cards and the tags in a hand's name must not stop it,
    // and the tags are shown as plain text.
    HandRecordDto crowded = ShowdownHand(12);
    crowded.board = {"Ad"};
    crowded.players[1].hole = {"", "Zz"};
    crowded.players[2].handName = "<b>Par</b>";
    // The empty record comes first and has to open and close as well, but without any seats.
    for (const HandRecordDto& hand : {HandRecordDto{}, crowded}) {
        Server.Controls.Replace("get_hand", HandReplyDto{.ok = true, .hand = hand});
        TapAndWait(*this, "VER REPLAY");
        StepToTheEnd();
        EXPECT_EQ(SeesExactly("Jogador 8"), !hand.players.empty());
        EXPECT_EQ(Sees("<b>Par</b>"), !hand.players.empty());
        EXPECT_FALSE(SeesExactly("Jogador 9"));
        Tap("VOLTAR");
    }
}

TEST_F(HandsPanelTest, TheNextAccountSeesNoneOfThisOnesHands) {
    Link(AddPlayer("Ana"));
    Record(*this, ShowdownHand());
    StartAsGuest();
    OpenHands(*this);
    EXPECT_TRUE(Sees("Ganhou"));
    Back();

    People::SwitchAccount(*this);
    ExpectWarning("Falha ao carregar o histórico: ");
    // As this load fails, only rows left over from the first account could show "Ganhou".
    Server.Controls.Fail("get_hand_history");
    OpenHands(*this);
    Tap("ÚLTIMAS MÃOS");
    EXPECT_TRUE(Sees("Não foi possível carregar agora"));
    EXPECT_FALSE(Sees("Ganhou"));
}

}  // namespace
}  // namespace Devaze::Testing
