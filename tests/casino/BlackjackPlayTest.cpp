#include <gmock/gmock.h>

#include "support/app/BlackjackRoutes.h"

namespace Devaze::Testing {
namespace {

using namespace BlackjackRoutes;

class BlackjackPlayTest : public testing::Test {
protected:
    // A known amount, so that the tests can state totals instead of differences.
    BlackjackPlayTest() { app.Player().chips = 5000; }

    void Deal(const char* own, const char* dealer) {
        Rig(app).Bots = 0;
        // The player is in seat 2. The first two cards are the hand, and the rest come in the
        // order in which they are drawn.
        Rig(app).Rounds = {{{{2, own}}, dealer}};
        SitDown(app);
        BetThirdChip(app);
    }
    std::string ChipsShown() { return app.FindNamed("ChipsPill").Find<Label>()->Text(); }
    std::string BetShown() { return app.FindNamed("Tag2").Find<Label>()->Text(); }

    AppDriver app;
};

TEST_F(BlackjackPlayTest, BetsWithdrawsBetsAgainAndWins) {
    // 5, 6 and 9 make 20 against the dealer's 18.
    Rig(app).Rounds = {{{{2, "5s 6h 9d"}}, "Tc 8d"}};
    SitDown(app);
    EXPECT_FALSE(app.Find("APOSTAR").IsEnabled());
    BetThirdChip(app);
    app.WaitFor("Aposta de 100 feita. Aguardando os outros...");
    EXPECT_EQ(ChipsShown(), "4.900");
    EXPECT_FALSE(app.Find("Cancelar aposta").IsEnabled()) << "the input is locked after a send";

    Press(app, "Cancelar aposta");
    app.WaitFor("FAÇA SUA APOSTA");
    EXPECT_EQ(app.Player().chips, 5000);
    // The withdrawn 100 are still laid out, so this chip makes it 150.
    Press(app, "50");
    EXPECT_EQ(BetShown(), "150");
    Press(app, "APOSTAR");

    app.WaitFor("SUA VEZ");
    EXPECT_FALSE(app.Find("Pedir").IsEnabled()) << "cards are still being dealt";
    Press(app, "Pedir");
    Press(app, "Parar");
    app.WaitFor("VOCÊ GANHOU +150", 20);
    EXPECT_TRUE(app.SeesExactly("VENCEU +150"));
    EXPECT_TRUE(app.SeesExactly("+150"));
    // The stake is back along with as much again: 5000 - 150 + 300.
    EXPECT_EQ(ChipsShown(), "5.150");
    EXPECT_EQ(app.Player().chips, 5150);

    app.WaitFor("FAÇA SUA APOSTA");
    EXPECT_EQ(BetShown(), "150") << "the last bet is offered again";
    app.Tap("Limpar");
    EXPECT_FALSE(app.Find("APOSTAR").IsEnabled());
    app.Tap("Repetir");
    EXPECT_EQ(BetShown(), "150");

    app.Tap("Sair");
    app.WaitFor("5.150");
    EXPECT_TRUE(app.App().MenuVisible());
    EXPECT_EQ(app.Server.Matches.PlayedBy(app.Player().id), nullptr);
}

TEST_F(BlackjackPlayTest, InsuranceMakesUpForTheDealersBlackjack) {
    // An ace on top makes the dealer offer insurance, and the king below it completes the
    // blackjack.
    Deal("Ts 9h", "Ah Kc");
    app.WaitFor("Seguro por 50 fichas?");
    // The deal is over by then, so it is the open question that keeps the buttons off.
    app.Wait(2);
    for (const char* play : {"Pedir", "Parar", "Dobrar", "Dividir", "Render"}) EXPECT_FALSE(app.Find(play).IsEnabled());
    Press(app, "Fazer seguro");
    app.WaitFor("PERDEU");
    EXPECT_TRUE(app.SeesExactly("EMPATE"));
    // The hand loses 100, and the insurance of 50 wins 100 at two to one.
    EXPECT_EQ(app.Player().chips, 5000);
}

TEST_F(BlackjackPlayTest, SplitsAndDoubles) {
    // The split gives 8 and 3, and 8 and king. Doubling brings the first hand to 21 against 18 and
    // wins 200, while a 9 takes the second from 18 to 27 and loses 100.
    Deal("8s 8h 3d Kc Th 9c", "Ac 7d");
    for (const char* play : {"Não, obrigado", "Dividir", "Dobrar"}) Press(app, play);
    app.Wait(1);
    EXPECT_EQ(BetShown(), "300");
    EXPECT_FALSE(app.Find("Dividir").IsEnabled());
    Press(app, "Pedir");
    app.WaitFor("VOCÊ GANHOU +100");
    EXPECT_LT(app.FindLabel("VENCEU +200").ScreenRect().x, app.FindLabel("ESTOUROU").ScreenRect().x);
    EXPECT_EQ(app.Player().chips, 5100);
}

TEST_F(BlackjackPlayTest, OffersOnlyWhatThePlayerCanPay) {
    Rig(app).Rounds = {{{{2, "8s 8h"}}, "Tc 9d"}};
    SitDown(app);
    app.Player().chips = 150;
    // The new amount has to be on the screen first, as it decides which chips can be laid.
    app.WaitFor("150");
    app.Tap("100");
    app.Tap(app.FindNamed<Button>("Chip2"));
    // Only 50 are left, so the second chip is not added.
    EXPECT_EQ(BetShown(), "100");
    Press(app, "APOSTAR");

    // Once this button works the deal is over, so the other two are off for want of another 100.
    app.WaitUntil([&] { return app.Sees("Render") && app.Find("Render").IsEnabled(); });
    EXPECT_FALSE(app.Find("Dobrar").IsEnabled());
    EXPECT_FALSE(app.Find("Dividir").IsEnabled());
    app.Tap("Parar");
    app.WaitFor("VOCÊ PERDEU 100", 20);
    app.WaitFor("FAÇA SUA APOSTA");
    // The loss leaves 50, and the last bet was 100.
    EXPECT_FALSE(app.Find("Repetir").IsEnabled());
    EXPECT_FALSE(app.Find("Limpar").IsEnabled()) << "a last bet that the player cannot pay is not offered";
}

TEST_F(BlackjackPlayTest, PlaysAKnockOutFromTheWaitingRoomToThePrize) {
    RigWinningStreak(app);
    OpenKnockOut(app);
    app.WaitFor("Inscritos: 1 de 5  ·  começa em 10s");
    EXPECT_TRUE(app.Sees("Prêmios: 1º 600  ·  2º 300"));
    EXPECT_EQ(ChipsShown(), "1.000");
    // The entry of 200 is paid from the player's own chips, and the 1.000 on the table count only
    // in the tournament.
    EXPECT_EQ(app.Player().chips, 4800);

    app.WaitFor("ELIMINATÓRIO · RODADA 1\nSai o último em 2 rodadas\nMínima 20 · nível 1", 20);
    EXPECT_TRUE(app.SeesExactly("MATA-MATA BRONZE"));
    BetThirdChip(app);
    // A blackjack pays three to two, so the third chip is worth 200 here. With the 300 won, 1000
    // become the 1.3K in the ranking.
    app.WaitFor("BLACKJACK +300", 20);
    EXPECT_TRUE(app.Sees("1º  " + app.Player().name + "  1.3K"));

    // Five started, so the first to go takes fifth place.
    app.WaitFor("foi eliminado (último colocado) · 5º lugar", 60);
    EXPECT_TRUE(app.Sees("(fora)"));
    app.WaitUntilGone("foi eliminado", 6.5);

    app.WaitFor("VOCÊ VENCEU!", 400);
    EXPECT_TRUE(app.Sees("Sua colocação: 1º lugar\nPrêmio: +600 fichas"));
    // Picks the button beside the result, as the table may have another with the same text.
    app.TapNear("Sair", "Sua colocação");
    app.WaitFor("5.400");
    // 4800 after the entry and 600 for the first prize.
    EXPECT_EQ(app.Player().chips, 5400);
}

}  // namespace
}  // namespace Devaze::Testing
