/*
 * Plays complete Coringa matches through the app, with the cards, time limits and connection under
 * the test's control. StartMatch fixes the hands, the top card and the draws, so each move has a
 * known outcome; the test then taps cards and compares the table shown, the messages sent and the
 * chips held by the server. Other tests cover joining, leaving, a lost connection and a blocked
 * opponent. Timing matters throughout, since the table ignores taps that come too soon after a
 * play.
 */
#include <gtest/gtest.h>

#include "support/ExpectedLog.h"
#include "support/app/CoringaRoutes.h"
#include "ui/catalog/Blocklist.h"

namespace Devaze::Testing {
namespace {

using namespace CoringaRoutes;

struct CoringaMatchTest : testing::Test {
    AppDriver app;
    // Refers into app, so it must be declared after it: members are initialised in order of
    // declaration.
    DevServer::TestControls& controls = app.Server.Controls;

    // Waits until the turn comes round again, so it does not suit a play that ends the match.
    void Play(int index) {
        TapCard(app, index);
        WaitForTurn(app);
    }
    // Asks the server, because the app may already show the menu while a seat is still taken.
    bool IsSeated() { return app.Server.Matches.PlayedBy(app.Player().id) != nullptr; }
};

TEST_F(CoringaMatchTest, AStakedMatchWithAJokerADrawAndTheLastCardForgottenAndCalled) {
    StartMatch(app, 2, {.Hands = {"wild g1 y9", "g7 g3 g4 g6 g8 b2 b0"}, .Top = "r5", .Draws = "g9 g2 g5"}, "500");
    // Read after the stake of 500 has been paid, so a loss leaves this amount unchanged. The prize
    // is the two stakes less a tenth: 1000 becomes 900.
    const int afterStake = app.Player().chips;
    EXPECT_TRUE(app.Sees("Valendo fichas  ·  entrada 500  ·  prêmio 900"));

    TapCard(app, 0);
    // Choosing a colour is part of playing the joker, so cancelling must send nothing and keep the
    // card in hand.
    app.Tap("CANCELAR");
    EXPECT_TRUE(controls.Messages.empty());
    TapCard(app, 0);
    app.Tap("VERDE");
    app.WaitFor("Você jogou CORINGA");
    EXPECT_TRUE(app.Sees("COR: VERDE") && app.Sees("VEZ DE TIÃO"));

    WaitForTurn(app);
    EXPECT_TRUE(app.Sees("Aperte ÚLTIMA! antes de jogar a penúltima carta."));
    // Leaves one card without the call having been made. The penalty takes g9 and g2 from the
    // prepared draws, which makes three with y9.
    TapCard(app, 0);
    app.WaitFor("Você esqueceu a ÚLTIMA! e comprou 2");
    WaitForTurn(app);
    ASSERT_EQ(Count(Hand(app)), 3);  // y9 g9 g2
    Play(1);

    app.Tap("ÚLTIMA!");
    EXPECT_TRUE(app.Sees("ÚLTIMA! ✓"));
    Play(1);
    ASSERT_EQ(Count(Hand(app)), 1);

    // The next prepared draw, g5, can be played, so the turn stays with the player until passing.
    app.Tap("COMPRAR");
    app.WaitFor("A carta comprada serve: jogue-a ou passe.");
    app.Wait(0.5);
    EXPECT_FALSE(app.Sees("ÚLTIMA! ✓")) << "a call goes with one play only";
    app.Tap("PASSAR");
    app.WaitFor("Você passou");

    // Left alone, the match ends through time-outs.
    Dealer(app).Timing = {.Room = 0.5, .Turn = 0.2, .Bot = 0.2};
    app.WaitFor("JOGAR DE NOVO", 120);
    // Automatic play decides the winner, so both endings are accepted and the chips are checked
    // against the one shown.
    const bool won = app.Sees("VITÓRIA!");
    EXPECT_TRUE(app.Sees(won ? "Você ganhou 900 fichas" : "Você perdeu a entrada de 500 fichas."));
    EXPECT_EQ(app.Player().chips, afterStake + (won ? 900 : 0));
}

TEST_F(CoringaMatchTest, AVictoryPaysAndAnotherMatchStartsClean) {
    // Gives round sums to follow: 2000 less 500 is 1500, the prize of 1350 makes 2850, and the
    // next stake leaves 2350. The prize is nine tenths of three stakes.
    app.Player().chips = 2000;
    StartMatch(app, 3, {.Hands = {"r7", "g4 bskip", "wild y1"}, .Top = "r5"}, "500");
    EXPECT_EQ(app.Player().chips, 1500);
    TapCard(app, 0);
    app.WaitFor("VITÓRIA!");
    app.Wait(1.2);
    // The points are those of the cards left in hand: g4 and bskip give 4 + 20 = 24, wild and y1
    // give 50 + 1 = 51.
    EXPECT_TRUE(app.Sees("Tião: 24 pontos\nMarlene: 51 pontos\n\nVocê ganhou 1.350 fichas (entrada 500)."));
    EXPECT_EQ(app.Player().chips, 2850);
    EXPECT_EQ(app.Sounds.Count("win"), 1);
    const Node& confetti = app.FindNamed("ConfettiLayer");
    EXPECT_EQ(Count(confetti.Children()), 70);

    app.Tap("JOGAR DE NOVO");
    // The layer itself stays in place for the next match; only its pieces and the old cards are
    // removed.
    EXPECT_TRUE(confetti.Children().empty() && Cards(app).empty());
    WaitForTurn(app);
    EXPECT_EQ(app.Player().chips, 2350);

    app.Tap("Sair");
    app.Tap("CONTINUAR");
    EXPECT_TRUE(IsSeated());
    app.Tap("Sair");
    app.Tap("SAIR");
    app.Wait(1);
    EXPECT_TRUE(app.App().MenuVisible());
    EXPECT_FALSE(IsSeated());
}

TEST_F(CoringaMatchTest, OnlyAPlayableCardOrThePileTakesATapAndOnlyOnce) {
    StartMatch(app, 2, {.Hands = {"rskip g1 g2"}, .Top = "r5", .Draws = "b1"});
    TapCard(app, 1);  // dimmed, and lying over the playable one
    app.Wait(0.5);
    EXPECT_TRUE(controls.Messages.empty());

    // With two players a skip brings the turn straight back. Neither g1 nor g2 fits on a red skip,
    // so the pile is the only choice.
    TapCard(app, 0);
    app.WaitFor("Sem carta que sirva");
    app.Tap(*Cards(app)[1]);
    EXPECT_EQ(Count(controls.Messages), 1) << "too soon after the play";
    app.Wait(0.5);
    app.Tap(*Cards(app)[1]);
    app.WaitFor("Você comprou uma carta");
}

TEST_F(CoringaMatchTest, ATimeOutThatChangesTheHandClosesThePicker) {
    // Set before the match starts so that the first turn already has this limit. It leaves room
    // for the check after 1.2 before the time runs out.
    Dealer(app).Timing.Turn = 5;
    StartMatch(app, 2, {.Hands = {"rskip wild r1 r2"}, .Top = "r5"});
    TapCard(app, 1);
    app.Wait(1.2);
    ASSERT_TRUE(app.Sees("ESCOLHA A COR")) << "a repeated view leaves it open";

    app.WaitFor("Tempo esgotado: jogada automática");
    EXPECT_FALSE(app.Sees("ESCOLHA A COR"));
    EXPECT_TRUE(app.Sees("SUA VEZ"));
}

TEST_F(CoringaMatchTest, AfterADroppedSocketTheMissedMoveIsShownWithoutBannerOrFlight) {
    // After r7 the rival can play only the joker, and holds nothing but blue besides, so the
    // missed move turns the colour from red to blue.
    StartMatch(app, 2, {.Hands = {"r7 g1 g2", "wild b3 b4"}, .Top = "r5"});
    TapCard(app, 0);
    app.Wait(0.6);
    // The hold must come before the drop; otherwise the app could reconnect before the rival has
    // moved.
    controls.Hold("connect");
    controls.DropSocket(app.Player().id);
    app.WaitFor("Reconectando...");
    app.Wait(3);
    ASSERT_TRUE(app.Sees("COR: VERMELHO"));

    // Forgets the sounds of the player's own move, so that any sound found later belongs to
    // catching up.
    app.Sounds.Played.clear();
    controls.Restore("connect");
    app.WaitFor("COR: AZUL");
    // The card lies in its final place as soon as the new colour appears, which shows that it did
    // not fly there.
    EXPECT_EQ(Cards(app)[3]->Position(), Vec2(1030, -513));
    app.Wait(1.5);
    EXPECT_FALSE(app.Sees("jogou CORINGA"));
    EXPECT_TRUE(app.Sounds.Played.empty());

    app.Tap("COMPRAR");
    app.WaitFor("Você comprou uma carta");
}

TEST_F(CoringaMatchTest, LeavingWhileJoiningCostsNothing) {
    app.StartAsGuest();
    const int chips = app.Player().chips;
    // Leaves at two different points of joining, each held open in turn. The long wait after the
    // release gives a late reply time to seat or charge the player by mistake.
    for (const char* step : {"coringa_join", "join"}) {
        SCOPED_TRACE(step);
        controls.Hold(step);
        Enter(app, 2, "500");
        app.Wait(0.5);
        app.Tap("Sair");
        controls.Restore(step);
        app.Wait(12);
        EXPECT_TRUE(app.App().MenuVisible());
        EXPECT_FALSE(IsSeated());
        EXPECT_EQ(app.Player().chips, chips);
    }
}

TEST_F(CoringaMatchTest, AFailedJoinSaysWhy) {
    ExpectWarning("Falha ao entrar na mesa de coringa: ");
    app.StartAsGuest();
    // A new guest has 10.000 chips, too few for this stake.
    Enter(app, 2, "50.000");
    app.WaitFor("Você precisa de 50.000 fichas para entrar nesta mesa. Você voltou ao lobby.");
    EXPECT_TRUE(app.App().MenuVisible());

    controls.Fail("coringa_join");
    Enter(app, 2);
    app.Wait(10);
    EXPECT_TRUE(app.Sees("Não foi possível entrar na partida. Confira a conexão."));
}

TEST_F(CoringaMatchTest, AnotherPersonIsSeenHeardAndMaskedOnceBlocked) {
    app.StartAsGuest();
    PokerClient& rival = app.AddPlayer("Bruno");
    // The rival sits down first, so the app joins a table where one of three seats is still empty.
    app.Await(rival.JoinCoringaAsync(3, 0));
    Enter(app, 3);
    app.WaitFor("Vago");
    const auto& face = static_cast<Image&>(*app.FindNamed("WSeat0").Child("Avatar"));
    // A copy of the sprite, since the same image is given another one when its owner is blocked.
    const Sprite unmasked = face.GetSprite();

    Blocklist::Set({rival.UserId()});
    app.WaitFor(Blocklist::BlockedName);
    EXPECT_NE(face.GetSprite(), unmasked);
    // Unblocking brings the real name back, which the turn text below needs.
    Blocklist::Clear();

    app.WaitFor("VEZ DE BRUNO");
    app.Await(rival.SendChatAsync("<b>oi</b>", true));
    // Markup in a message must appear as typed and not be interpreted.
    app.WaitFor("<b>oi</b>");
    EXPECT_GT(app.FindLabel("<b>oi</b>").ScreenRect().x, 1500) << "who plays just before sits on the right";
}

}  // namespace
}  // namespace Devaze::Testing
