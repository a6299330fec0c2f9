#include <gmock/gmock.h>

#include "support/ExpectedLog.h"
#include "support/app/TrucoRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace TrucoRoutes;

/// Against the stand-in server's own Truco.
class TrucoPlayTest : public testing::Test {
protected:
    TrucoPlayTest() { RigWinningHands(app); }

    std::string Score() const {
        return app.FindNamed<Label>("ScoreUs").Text() + " x " + app.FindNamed<Label>("ScoreThem").Text();
    }
    void WinTwoTricks() {
        PlayCard(app);
        PlayCard(app);
    }
    bool IsSeated() { return app.Server.Matches.PlayedBy(app.Player().id) != nullptr; }
    bool IsHome() const { return app.App().MenuVisible(); }

    AppDriver app;
    // Read from the app, so it has to be declared after it: members are initialised in the order
    // of their declaration.
    const int wallet = app.Player().chips;
};

TEST_F(TrucoPlayTest, AStakedMatchToTwelveAndThenAnother) {
    Join(app, kSingles, {"500"});
    app.WaitFor("AGUARDANDO JOGADORES");
    // Taking a seat costs nothing yet. The stake goes when the match starts, as the check after
    // the first turn shows.
    EXPECT_EQ(app.Player().chips, wallet);

    // The bot answers the player's TRUCO! by raising, then accepts the nine that the player asks
    // for.
    Rig(app).BotMoves = {{"raise"}, {"accept"}};
    WaitForTurn(app);
    EXPECT_EQ(app.Player().chips, wallet - 500);
    Press(app, "TRUCO!");
    Press(app, "AUMENTAR: NOVE!");
    WinTwoTricks();
    app.WaitFor("Nós fizemos a mão: +9 pontos");

    // First the bot calls and the player runs, then the player calls and the bot runs. Each side
    // gets 1 point, which takes 9 x 0 to 10 x 1.
    Rig(app).BotMoves = {{"truco"}, {"run"}};
    Press(app, "CORRO");
    app.WaitFor("Nós corremos. Eles ganharam 1 ponto");
    WaitForTurn(app);
    Press(app, "TRUCO!");
    app.WaitFor("Eles correram! Nós ganhamos 1 ponto");
    EXPECT_EQ(Score(), "10 x 1");
    // Nobody raised, so this hand is worth 1 and brings the score to eleven.
    WinTwoTricks();

    app.WaitFor("Mão de onze!\nJogando vale 3; correndo, eles ganham 1.");
    Press(app, "JOGAR");
    WaitForTurn(app);
    EXPECT_FALSE(app.Sees("TRUCO!"));
    WinTwoTricks();
    // Eleven and three would be 14, but the score is shown as 12.
    app.WaitFor("Nós 12  x  1 Eles\nVocê ganhou 900 fichas (entrada 500).");
    app.Wait(3);
    // 500 paid and 900 won.
    EXPECT_EQ(app.Player().chips, wallet + 400);
    EXPECT_EQ(app.Sounds.Count("win"), 1);

    app.Tap("JOGAR DE NOVO");
    EXPECT_EQ(app.FindNamed<Label>("Stake").Text(), "Partida amistosa, sem aposta");
    app.Tap("MINEIRO");
    app.Tap("JOGAR");
    app.WaitFor("MANILHAS FIXAS");
    EXPECT_EQ(Score(), "0 x 0");
    EXPECT_EQ(app.Player().chips, wallet - 100);

    app.Tap("Sair");
    app.Tap("CONTINUAR");
    EXPECT_TRUE(IsSeated());
    app.Tap("Sair");
    app.Tap("SAIR");
    // Leaving a match under way does not give the stake back.
    app.WaitUntil([&] { return !IsSeated() && IsHome() && app.App().ChipsNow() == wallet - 100; });
}

TEST_F(TrucoPlayTest, PartnersSignalToEachOtherUnseenByTheirRivals) {
    // Keeps the waiting room open until both friends have joined.
    Rig(app).Times.Room = 20;
    Join(app, kPairs);
    app.WaitFor("AGUARDANDO JOGADORES");
    PokerClient& rival = app.AddPlayer("Bruno");
    PokerClient& partner = app.AddPlayer("Carla");
    std::vector<std::string> heard;
    rival.ReactionReceived.Add([&](const ReactionDto& reaction) { heard.push_back("rival: " + reaction.id); });
    partner.ReactionReceived.Add([&](const ReactionDto& reaction) { heard.push_back("partner: " + reaction.id); });
    // The order matters: the second to follow the player sits opposite and becomes the partner.
    for (PokerClient* player : {&rival, &partner}) app.Await(player->JoinTrucoAsync("paulista", 4, 0, false));
    WaitForTurn(app);

    app.Tap("Reações");
    app.Tap("PISCAR");
    app.WaitFor("Piscou!");
    app.Tap("Reações");
    app.Tap("BOCHECHA");
    app.WaitFor("Espere um pouco para mandar outro sinal.");
    // A plain reaction passes although a signal has just been refused, and it goes to both other
    // players.
    app.Tap("Haha!");
    app.Wait(0.5);
    // The two clients may hear the same reaction in either order.
    EXPECT_THAT(heard, testing::UnorderedElementsAre("partner: pisca", "partner: haha", "rival: haha"));

    // Sent before the partner's signal, so that it has had its chance to appear when that one is
    // seen.
    rival.SendTrucoReactionAsync("lingua");
    partner.SendTrucoReactionAsync("labio");
    app.WaitFor("Seu parceiro sinalizou: tenho um 3");
    EXPECT_FALSE(app.Sees("Língua!"));

    partner.SendChatAsync("<b>vamos</b>", true);
    app.WaitFor("vamos");
    EXPECT_TRUE(app.SeesExactly("<b>vamos</b>"));
}

TEST_F(TrucoPlayTest, ADroppedSocketRepeatsNoShoutOrFlight) {
    // Without its first letter the word fits in upper and lower case.
    AllowWarning("ocket");
    Rig(app).BotMoves = {{"truco"}};
    Rig(app).Times.Bot = 1;
    Join(app);
    WaitForTurn(app);
    app.Tap(app.FindNamed<Button>("Hand0"));
    app.WaitFor("Vez de ");

    app.Server.Controls.Hold("connect");
    app.Server.Controls.DropSocket(app.Player().id);
    app.WaitFor("Reconectando...");
    app.Wait(2);
    // Whatever sounds from here on comes from the view that arrives with the new connection. The
    // call was made while the player was cut off, so it is shown in silence.
    app.Sounds.Played.clear();
    app.Server.Controls.Restore("connect");
    app.WaitFor("Eles pediram TRUCO!");
    app.Wait(2);
    EXPECT_THAT(app.Sounds.Played, testing::IsEmpty());

    Press(app, "QUERO");
    app.WaitFor("Quero!");
}

TEST_F(TrucoPlayTest, LeavingWhileTheJoinIsOnItsWayLeavesNoSeatBehind) {
    // The join can hang in the procedure that finds the table or in the step that enters it. Both
    // must end without a seat.
    for (const char* slowStep : {"truco_join", "join"}) {
        SCOPED_TRACE(slowStep);
        app.Server.Controls.Hold(slowStep);
        Join(app, kSingles, {"500"});
        app.WaitFor("ENTRANDO NA MESA...");
        app.Tap("Sair");
        app.Server.Controls.Restore(slowStep);
        // Time for the late answer to arrive and for the seat to be given up again.
        app.Wait(5);
        EXPECT_FALSE(IsSeated());
        EXPECT_TRUE(IsHome());
        EXPECT_EQ(app.Player().chips, wallet);
    }
}

TEST_F(TrucoPlayTest, AFailedJoinSaysSoAndOnlyTooFewChipsLeave) {
    ExpectWarning("Falha ao entrar na mesa de truco: ");
    app.Server.Controls.Fail("truco_join", 400, "fichas insuficientes", 1);
    Join(app);
    app.Wait(10);
    EXPECT_TRUE(app.SeesExactly("Não foi possível entrar na partida de truco. Confira a conexão."));
    app.Tap("Sair");

    // More than the player owns, so this table is left without a tap on the button.
    Join(app, kSingles, {"50.000"});
    app.WaitFor("Você precisa de 50.000 fichas para entrar nesta mesa. Você voltou ao lobby.");
    EXPECT_TRUE(IsHome());
}

}  // namespace
}  // namespace Devaze::Testing
