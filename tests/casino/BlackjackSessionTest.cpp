/*
 * Plays blackjack through the whole app against a server held in the same process, and breaks the
 * connection, the match or the join at chosen moments. A test seats the guest with the route
 * helpers, uses the server controls to drop, hold, delay or fail something, and lets time pass
 * until the app reacts. The recorded calls then tell what the app asked for: "join" enters a
 * match, while "bj_join" and "bjt_join" ask for a table or a tournament.
 */
#include <gmock/gmock.h>

#include "net/records/Op.h"
#include "support/ExpectedLog.h"
#include "support/app/BlackjackRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace BlackjackRoutes;
using testing::SizeIs;

class BlackjackSessionTest : public testing::Test {
protected:
    // Null while the server has the player in no match. The tests ask again at each step, because
    // a match can end or be replaced in between.
    DevServer::Match* OwnMatch() { return app.Server.Matches.PlayedBy(app.Player().id); }

    AppDriver app;
    // Refers into app, so app has to be declared first.
    DevServer::TestControls& server = app.Server.Controls;
};

TEST_F(BlackjackSessionTest, ComesBackFromADroppedSocketWithoutDealingAgain) {
    Rig(app).Rounds = {{{{2, "Ks Qh"}}, "Tc 8d"}};
    SitDown(app);
    BetThirdChip(app);
    // The hold comes before the drop; otherwise the app could be back before the cards are dealt.
    server.Hold("connect");
    app.WaitFor("Aposta de 100 feita");
    server.DropSocket(app.Player().id);
    app.WaitFor("Reconectando...");
    app.Wait(4);

    server.Restore("connect");
    app.WaitFor("SUA VEZ");
    app.Step();
    EXPECT_TRUE(app.SeesExactly("20")) << "the cards that were dealt meanwhile are there at once";
    EXPECT_TRUE(app.Find("Parar").IsEnabled());
    // King and queen make 20 against the dealer's 18, so standing wins the bet of 100.
    app.Tap("Parar");
    app.WaitFor("VOCÊ GANHOU +100", 20);
}

TEST_F(BlackjackSessionTest, LeavesWhenTheMatchEndedWhileTheSocketWasDown) {
    SitDown(app);
    server.EndMatch(OwnMatch()->Id);
    server.DropSocket(app.Player().id);
    app.WaitFor("A partida terminou. Você voltou ao lobby.");
    EXPECT_TRUE(app.App().MenuVisible());
}

TEST_F(BlackjackSessionTest, ACashTableThatVanishedIsReplaced) {
    SitDown(app);
    const std::string first = OwnMatch()->Id;
    server.EndMatch(first);
    app.Wait(6);
    // Six seconds without a table bring no second join yet; the notice has to follow within the
    // next three.
    EXPECT_THAT(server.CallsTo("join"), SizeIs(1));
    app.WaitFor("Reconectando à mesa...", 3);
    app.WaitUntil([&] { return OwnMatch() != nullptr; });
    EXPECT_NE(OwnMatch()->Id, first);
    EXPECT_FALSE(app.App().MenuVisible());
}

TEST_F(BlackjackSessionTest, ATournamentThatVanishedSendsThePlayerHome) {
    OpenKnockOut(app);
    app.WaitFor("SALA DE ESPERA");
    server.EndMatch(OwnMatch()->Id);
    app.WaitFor("O torneio terminou ou a partida foi encerrada. Você voltou ao lobby.");
    // A second bjt_join would be a new entry, so the count must stay at the one made on the way
    // in.
    EXPECT_THAT(server.CallsTo("bjt_join"), SizeIs(1));
}

TEST_F(BlackjackSessionTest, GivesUpAfterThreeFailedJoins) {
    ExpectWarning("Falha ao entrar na mesa de blackjack: ");
    server.Fail("bj_join");
    OpenCashTable(app);
    app.Wait(12);
    // Two tries fall within the first 12 seconds, the message follows the third, and 20 more
    // seconds bring no fourth.
    EXPECT_THAT(server.CallsTo("bj_join"), SizeIs(2));
    app.WaitFor("Não foi possível entrar na mesa. Você precisa de pelo menos 10 fichas e de conexão.");
    app.Wait(20);
    EXPECT_THAT(server.CallsTo("bj_join"), SizeIs(3));
    EXPECT_TRUE(app.Sees("ENTRANDO NA MESA..."));
}

TEST_F(BlackjackSessionTest, LeavingDuringASlowJoinKeepsNoSeatAndNoEntryFee) {
    const int wallet = app.Player().chips;
    server.Delay("join", 3);
    OpenKnockOut(app);
    // The server has seated the player while its reply is still on the way, so the app must give
    // up a seat it has not heard of yet.
    app.WaitUntil([&] { return OwnMatch() != nullptr; });
    app.Tap("Sair");
    app.Wait(5);
    EXPECT_EQ(OwnMatch(), nullptr);
    EXPECT_EQ(app.Player().chips, wallet);
    EXPECT_THAT(server.CallsTo("leave"), SizeIs(1));
    EXPECT_TRUE(app.App().MenuVisible());
}

TEST_F(BlackjackSessionTest, TheLateFailureOfARejoinDoesNotCloseTheNextVisit) {
    OpenKnockOut(app);
    app.WaitFor("SALA DE ESPERA");
    server.EndMatch(OwnMatch()->Id);
    // The 1 limits the delay to the rejoin, so the join of the next visit is not slowed as well.
    server.Delay("join", 4, 1);
    app.WaitFor("Reconectando à mesa...");
    app.WaitUntil([&] { return server.CallsTo("join").size() == 2; });
    app.TapNear("Sair", "Reações");

    app.App().EnterBlackjack("", "bjk_bronze");
    // Six seconds outlast the delay of four, so the old answer has come in before the room is
    // checked.
    app.Wait(6);
    EXPECT_TRUE(app.Sees("SALA DE ESPERA"));
    EXPECT_NE(OwnMatch(), nullptr);
}

TEST_F(BlackjackSessionTest, ShowsTheServersErrorsAndLimitsReactions) {
    SitDown(app);
    server.Push(app.Player().id, Op::Error, R"({"message":""})");
    app.WaitFor("Algo deu errado");
    app.WaitUntilGone("Algo deu errado", 3.6);

    const auto react = [&] {
        app.Tap("Reações");
        app.Tap(*app.FindNamed("ReactPopup").Children().front());
    };
    react();
    EXPECT_TRUE(app.Sees(app.FindNamed("Reaction")));
    // This reaction follows too soon and is not sent; the one made 2.5 seconds later is.
    react();
    EXPECT_THAT(server.Messages, SizeIs(1));
    app.Wait(2.5);
    app.Tap(*app.FindNamed("ReactPopup").Children().front());
    EXPECT_THAT(server.Messages, SizeIs(2));
}

}  // namespace
}  // namespace Devaze::Testing
