/*
 * Covers the buttons and panels around the player's own seat, first by showing table views
 * directly and then against a server. The offline tests change a sample view, show it again and
 * check what must survive and what must vanish. The online fixture scripts a match, plays or
 * watches it through a real client and reads back the messages that the taps produced. Its frames
 * must keep running while a task is pending, because the client is pumped from them.
 */
#include <gmock/gmock.h>

#include "devserver/Server.h"
#include "devserver/core/ScriptedMatch.h"
#include "net/PokerClient.h"
#include "net/records/Op.h"
#include "platform/host/Frame.h"
#include "platform/link/MemoryWire.h"
#include "support/ExpectedLog.h"
#include "support/app/TableRig.h"
#include "table/hands/HandEvaluator.h"
#include "ui/Settings.h"

namespace Devaze::Game {
namespace {

using namespace Testing;
using namespace Testing::SampleTables;
using testing::ElementsAre;
using testing::IsEmpty;

class TableControlsTest : public testing::Test, public TableRig {};

TEST_F(TableControlsTest, ATurnRingsOnceAndTicksEachOfItsLastSeconds) {
    TableViewDto view = MyTurn(Flop(2));
    // Repeated seconds must not tick twice, and 6 and 0 are silent, which leaves five ticks for 5,
    // 4, 3, 2 and 1. The ring and the vibration belong to the start of the turn.
    for (const int left : {6, 5, 5, 4, 3, 2, 1, 1, 0}) {
        view.turnSecondsLeft = left;
        Show(view);
    }
    EXPECT_EQ(Sounds.Count("turn"), 1);
    EXPECT_EQ(Sounds.Count("tick"), 5);
    EXPECT_EQ(Machine.Vibrations, 1);

    view.legal->canRaise = false;
    Show(view, 0.1);
    EXPECT_TRUE(SeesExactly("SUA VEZ  ·  PAGAR 135  ·  0s"));
    EXPECT_FALSE(Find("Aumentar").IsEnabled());

    // With no legal moves given, the buttons remain on the screen but are disabled.
    view.legal.reset();
    Show(view, 0.1);
    EXPECT_FALSE(Find("Desistir").IsEnabled() || Find("Passar").IsEnabled());
}

TEST_F(TableControlsTest, TheRaisePanelKeepsItsAmountUntilTheDecisionChanges) {
    TableViewDto view = MyTurn(Flop(2));
    Show(view);
    Tap("Aumentar");
    Tap("MEIO POTE");
    Tap("+");
    // A passing second is the same decision, so the open panel keeps the chosen 350. The larger
    // pot further down is a new one, and the amount starts again from 270.
    --view.turnSecondsLeft;
    Show(view, 0.1);
    EXPECT_TRUE(Sees("Confirmar  350"));

    view.pot += 100;
    Show(view);
    Tap("Aumentar");
    EXPECT_TRUE(Sees("Confirmar  270"));

    const Rect handle = FindNamed("Handle").ScreenRect();
    EXPECT_EQ(handle.Size(), Vec2(92, 60));
    // Dragging 205 up covers half of the track: (270 + 1.990) / 2 = 1.130, so the slider is linear
    // between its two ends.
    Drag(handle.Center(), handle.Center() + Vec2(0, 205));
    EXPECT_TRUE(Sees("Confirmar  1.130")) << "halfway to 1.990";
}

TEST_F(TableControlsTest, TheHintButtonTurnsTheHandsNameOffAndOnAndIsRemembered) {
    const TableViewDto view = MyTurn(Flop(2));
    std::vector<std::string> cards = view.players[0].hole;
    cards.insert(cards.end(), view.board.begin(), view.board.end());
    // The expected name comes from the evaluator, fed with the same hole cards and board, so the
    // test doesn't depend on which hand the sample holds.
    const std::string hand = HandEvaluator::Evaluate(cards).name;
    Settings::Help.Set(true);
    Show(view);
    EXPECT_TRUE(SeesExactly(hand));

    Tap("Dica ligada");
    EXPECT_FALSE(Settings::Help());
    EXPECT_FALSE(SeesExactly(hand));
    Tap("Dica desligada");
    EXPECT_TRUE(Settings::Help());
    Wait(0.5);  // the name pops up again
    EXPECT_TRUE(SeesExactly(hand));
}

TEST_F(TableControlsTest, TheAllInQuestionDoesNotOutliveItsTurn) {
    Settings::ConfirmAllIn.Set(true);
    // Three ways for a turn to end: the turn passes with the board unchanged, a new turn comes on
    // another street, or the table is entered again.
    const std::function<void()> endings[]{
        [&] { Show(Flop(2)); },
        [&] { Show(MyTurn(Preflop(2))); },
        [&] { Enter(); },
    };
    for (const auto& endTurn : endings) {
        Show(MyTurn(Flop(2)));
        for (const char* text : {"Aumentar", "APOSTAR TUDO", "Confirmar"}) Tap(text);
        // Stops here if the question never came up, since its absence afterwards would then prove
        // nothing.
        ASSERT_TRUE(Sees("Apostar tudo?"));
        endTurn();
        EXPECT_FALSE(Sees("Apostar tudo?"));
    }
}

TEST_F(TableControlsTest, EnteringLeavesNothingOfTheLastTable) {
    Settings::ContextHints.Set(true);
    Table();
    Step();
    // The texts of a table that has shown no hand, taken with the hints switched on, are the
    // measure for both returns below.
    const std::vector<std::string> empty = VisibleTexts();

    TableViewDto view = AsTournament(Flop(6));
    Show(view, 1);
    Client->ReactionReceived.Raise({.userId = "p1", .id = "wow"});
    Enter();
    Step();
    EXPECT_EQ(VisibleTexts(), empty);
    EXPECT_THAT(TextsOn(), IsEmpty());

    // A player out of the hand with an open add-on sees other controls than before, so this second
    // round checks that those are cleared as well.
    view.players[0].inHand = false;
    view.tournament->addon = AddonInfoDto{.open = true};
    Show(view, 0.1);
    ASSERT_TRUE(Sees("Add-on por") && !Sees("Desistir"));
    EXPECT_THAT(TextsOn("Seat1/ReactionBubble"), IsEmpty());
    Enter();
    Step();
    EXPECT_EQ(VisibleTexts(), empty);

    Table().Exit();
    // After Exit a view that still arrives must draw nothing.
    Show(view, 0.1);
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_EQ(Table().Tournament(), nullptr);
}

TEST_F(TableControlsTest, AVanishedMatchAsksToLeaveAndSaysWhyOnce) {
    std::vector<std::string> reasons;
    Table().LeaveRequested.Add([&] { reasons.push_back(Table().TakeGoneReason()); });
    Client->MatchGone.Raise("");
    Tap("Sair");
    // Two requests to leave are recorded, one from the vanished match and one from the button. The
    // first takes the reason, which falls back to a standard text when the server gave none, and
    // leaves nothing for the second.
    EXPECT_THAT(reasons, ElementsAre("A mesa não existe mais.", ""));
}

TEST_F(TableControlsTest, OnlyAQuickTapOnAnotherPersonOpensTheirCard) {
    std::vector<std::string> tapped;
    Table().PlayerTapped.Add([&](const std::string&, const std::string& name, int) { tapped.push_back(name); });
    TableViewDto view = Flop(6);
    view.players[2].isBot = true;
    Show(view);

    // None of these may open a card: the player's own seat, a bot, a spot beside the avatar, a
    // press of 0.7 s, a drag, and a tap on a reaction lying over the seat.
    Tap(AvatarAt(0));
    Tap(AvatarAt(2));
    Tap(AvatarAt(1) + Vec2(90, 0));
    Drag(AvatarAt(1), AvatarAt(1), 0.7);
    Drag(AvatarAt(1), AvatarAt(1) + Vec2(40, 0));
    Tap("Reações");
    Tap("Hmm...");  // it lies over the far seat, and is gone by the end of the tap
    EXPECT_THAT(tapped, IsEmpty());

    // The same spot where the drag ended still belongs to the avatar, so it was the movement that
    // ruled the drag out.
    Tap(AvatarAt(1) + Vec2(40, 0));
    EXPECT_THAT(tapped, ElementsAre("Marina"));
}

TEST_F(TableControlsTest, TheControlsKeepOutOfANotch) {
    Show(Flop(2));
    SetScreen(2400, 1080, {.left = 120, .bottom = 40});
    Step();
    // The button stands 24 inside the left inset of 120, and the actions 14 above the bottom inset
    // of 40. The seat keeps to the middle of the full width, 1200, and not to that of the inset
    // area, 1260.
    EXPECT_NEAR(Find("Sair").ScreenRect().x, 144, 0.1);
    EXPECT_NEAR(FindNamed("Actions").ScreenRect().y, 54, 0.1);
    EXPECT_NEAR(AvatarAt(0).x, 1200, 0.1);
}

/// With a server that shows what it is told to, and records what the table sends.
class TableControlsTestOnline : public TableControlsTest {
protected:
    TableControlsTestOnline() {
        Finish(Client->ConnectAsync("http", "127.0.0.1", DevServer::kGamePort, Server.Settings.ServerKey, "Ana"));
        Finish(Client->StartGuestAsync());
        Table().LeaveRequested.Add([this] { ++Leaves; });
    }

    template <class T>
    void Finish(const Task<T>& task) {
        WaitUntil([&] { return task.IsDone(); });
        task.Result();
    }

    void Play(TableViewDto view) {
        // Puts this client's account in the first seat and makes it the one to act. The view is a
        // copy, so the caller's stays as it was.
        view.players[0].userId = view.toActUserId = Client->UserId();
        Match.Show(view);
        if (!Client->HasActiveMatch()) Finish(Client->JoinMatchByIdAsync(Match.Id));
        Wait(0.3);
    }

    void Watch() {
        Match.Show(Watched(Flop(2)));
        Finish(Client->WatchMatchAsync(Match.Id));
        WaitFor("ASSISTINDO\nPlateia: 3");
    }

    /// The actions that the taps sent.
    std::vector<std::string> SentBy(std::initializer_list<const char*> taps) {
        // Drops what earlier steps sent, so that the result holds just the messages of these taps.
        Server.Controls.Messages.clear();
        for (const char* text : taps) Tap(text);
        Wait(0.1);
        std::vector<std::string> sent;
        for (const auto& message : Server.Controls.Messages) {
            const auto action = Json::Read<ActionDto>(message.Data);
            sent.push_back(action.type + " " + std::to_string(action.amount));
        }
        return sent;
    }

    // The order matters: the server holds on to the wire, the match comes from the server, and the
    // pump must be running before the constructor's body waits for the connection.
    MemoryWire Wire;
    DevServer::Server Server{Wire};
    DevServer::ScriptedMatch& Match = Server.Controls.Script("quick_join");
    Subscription Pumping = Frame::Ticked().Subscribe([this] { Client->Pump(); });
    int Leaves = 0;
};

TEST_F(TableControlsTestOnline, TheButtonsSendWhatTheySay) {
    TableViewDto view = MyTurn(Flop(2));
    // Reads view by reference, so it plays whatever the test assigned last. Exactly one message
    // may come of the taps.
    const auto expectSent = [&](std::initializer_list<const char*> taps, const char* action) {
        Play(view);
        EXPECT_THAT(SentBy(taps), ElementsAre(action));
    };
    expectSent({"Desistir"}, "fold 0");
    expectSent({"Pagar 135"}, "call 0");
    expectSent({"Aumentar", "¾ POTE", "Confirmar"}, "raise 427");
    expectSent({"Aumentar", "APOSTAR TUDO", "Confirmar"}, "allin 1990");

    view = AsOmaha(view);
    // The pot raises agree with each other: 525 is 135 to call plus 390, and 427 is 135 plus three
    // quarters of 390, with the half dropped.
    expectSent({"Aumentar", "MÁXIMO (POTE)", "Confirmar"}, "raise 525");

    view = MyTurn(Flop(2));
    // The minimum of 40 lies above the maximum of 25, so there is no range to choose from, and one
    // tap goes all in without opening the panel.
    view.legal = LegalDto{.canCheck = true, .canRaise = true, .minRaiseTo = 40, .maxRaiseTo = 25};
    expectSent({"Passar"}, "check 0");
    expectSent({"Aumentar"}, "allin 40");

    Settings::ConfirmAllIn.Set(true);
    // Cancelling sends nothing and leaves the button usable, so the second attempt accounts for
    // the single message.
    expectSent({"Aumentar", "Cancelar", "Aumentar", "ALL-IN"}, "allin 40");

    view = AsTournament(Flop(2));
    view.players[0].inHand = false;
    view.tournament->addon = AddonInfoDto{.cost = 500, .chips = 5000, .open = true};
    Play(view);
    Server.Controls.Messages.clear();
    Tap("Add-on por 500");
    Wait(0.1);
    ASSERT_EQ(Server.Controls.Messages.size(), 1);
    EXPECT_EQ(Server.Controls.Messages[0].Op, Op::Addon);
}

TEST_F(TableControlsTestOnline, AWatcherWhoWasRefusedMayAskAgain) {
    ExpectWarning("Falha ao sentar: ");
    Watch();
    // The reason is recognised by words in the server's text, whatever their case, and an unknown
    // one gets a general message. Each round taps the button again, so a refusal must leave the
    // watcher able to ask.
    for (const auto& [refusal, status] :
         {std::pair{"Fichas INSUFICIENTES", "Fichas insuficientes para sentar nesta mesa"},
          {"jogo cheio", "A mesa está cheia"},
          {"não", "Não foi possível sentar agora"}}) {
        Match.RefuseSeats = refusal;
        Tap("SENTAR");
        WaitFor(status);
    }

    Match.RefuseSeats.clear();
    Tap("SENTAR");
    WaitFor("Você sentou! Aguarde a próxima mão.");
    EXPECT_TRUE(Match.HasPlayer(Client->UserId()));
    EXPECT_EQ(Leaves, 0);
}

TEST_F(TableControlsTestOnline, AWatcherWhoCanNeitherSitNorWatchLeaves) {
    ExpectWarning("Falha ao sentar: ");
    Watch();
    // Here the join call itself fails, not just the seat, and the table asks to leave instead of
    // showing a status.
    Server.Controls.Fail("join");
    Tap("SENTAR");
    WaitUntil([&] { return Leaves == 1; });
}

TEST_F(TableControlsTestOnline, LeavingDuringASitDownKeepsNoSeatAndTouchesNoScreen) {
    Watch();
    Server.Controls.Hold("join");
    Tap("SENTAR");
    // The server has already given the seat while its answer is held back, which is the moment at
    // which leaving is hardest to get right.
    WaitUntil([&] { return Match.HasPlayer(Client->UserId()); });
    EXPECT_FALSE(Find("SENTAR").IsEnabled());

    Table().Exit();
    Finish(Client->LeaveTableAsync());
    Enter();
    // Lets the late answer through to a table that has been left and entered again. It must not
    // bring back the seat, write a status or ask to leave.
    Server.Controls.Restore("join");
    Wait(1);
    EXPECT_FALSE(Match.HasPlayer(Client->UserId()) || Client->HasActiveMatch());
    EXPECT_FALSE(Sees("Você sentou!"));
    EXPECT_EQ(Leaves, 0);
}

}  // namespace
}  // namespace Devaze::Game
