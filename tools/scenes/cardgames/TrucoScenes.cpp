/*
 * Walks through the card game options, the guides and the moments of a Truco match. Routes change
 * the rig first, then join a table, and from there play or press buttons until an expected text
 * appears. JoinPairs and WinMatch are the shared beginnings that several scenes build on.
 */
#include "support/ExpectedLog.h"
#include "support/app/TrucoRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace TrucoRoutes;

// Returns the route instead of running it. The route keeps just the pointer until the scene is
// run, so pass a string literal.
auto ShowsGuide(const char* tab) {
    return [tab](AppDriver& app) {
        OpenOptions(app, kSingles);
        app.Tap("Como jogar");
        app.Tap(tab);
    };
}

void JoinPairs(AppDriver& app) {
    RigWinningHands(app);
    Join(app, kPairs, {"500", "PEGÁVEIS"});
}

// Starts at 11 to 7, so the one hand won with two cards ends the match. At eleven the game first
// asks whether to play, as the handOfEleven scene shows, hence the press on JOGAR before any card.
void WinMatch(AppDriver& app) {
    Rig(app).Scores = {11, 7};
    JoinPairs(app);
    Press(app, "JOGAR");
    PlayCard(app);
    PlayCard(app);
    app.WaitFor("VITÓRIA!");
    app.Wait(1);
}

const Scene options("cardgames/options", [](AppDriver& app) {
    OpenOptions(app, kPairs);
    app.Tap("5.000");
});
const Scene singlesOptions("cardgames/options-singles", [](AppDriver& app) { OpenOptions(app, "LIMPO 1x1"); });
const Scene coringaOptions("cardgames/options-coringa", [](AppDriver& app) {
    app.StartAsGuest();
    app.Tap("CORINGA");
    app.Tap("Três na mesa");
    app.Tap("50.000");
});

const Scene paulistaGuide("cardgames/guide-paulista", ShowsGuide("PAULISTA"));
const Scene mineiroGuide("cardgames/guide-mineiro", ShowsGuide("MINEIRO"));
const Scene limpoGuide("cardgames/guide-limpo", ShowsGuide("MINEIRO LIMPO"));
const Scene signalsGuide("cardgames/guide-signals", ShowsGuide("SINAIS"));

const Scene joinFailed("cardgames/truco-join-failed", [](AppDriver& app) {
    // Both the expected warning and the failure are set up before Join, which triggers them.
    ExpectWarning("Falha ao entrar na mesa de truco");
    app.Server.Controls.Fail("truco_join");
    Join(app);
    app.WaitFor("Confira a conexão.");
});

const Scene waiting("cardgames/truco-waiting", [](AppDriver& app) {
    // Bruno sits down first at a table for four with the same stake, which leaves it short of
    // players.
    app.Await(app.AddPlayer("Bruno").JoinTrucoAsync("paulista", 4, 500, false));
    Join(app, kPairs, {"500"});
    app.WaitFor("AGUARDANDO JOGADORES");
});

const Scene inPlay("cardgames/truco-in-play", [](AppDriver& app) {
    JoinPairs(app);
    PlayCard(app, 2);
    PlayCard(app);
    app.Wait(4);
});

const Scene tie("cardgames/truco-tie", [](AppDriver& app) {
    RigWinningHands(app);
    // Replaces the hands that RigWinningHands dealt. Card 1 of the own hand is 3h and the bot
    // plays its card 0, 3s; two threes make the tie.
    Rig(app).EveryDeal = {{"4c 3h Kd", "3s Qh Jd"}};
    Rig(app).BotMoves = {{"play", 0}};
    Join(app, "LIMPO 1x1");
    PlayCard(app, 1);
    app.WaitFor("EMPATE");
    app.Wait(0.6);
});

const Scene raised("cardgames/truco-raised", [](AppDriver& app) {
    RigWinningHands(app);
    // The bot answers the player's TRUCO! with a raise of its own, which is the request for SEIS
    // awaited below.
    Rig(app).BotMoves = {{"raise"}};
    Join(app);
    WaitForTurn(app);
    Press(app, "TRUCO!");
    app.WaitFor("Eles pediram SEIS!");
});

// Plays the same two winning cards as WinMatch but without the rigged score, so only the hand
// ends.
const Scene handResult("cardgames/truco-hand-result", [](AppDriver& app) {
    JoinPairs(app);
    PlayCard(app);
    PlayCard(app);
    app.WaitFor("Nós fizemos a mão");
    app.Wait(0.6);
});

// Stops at the question that WinMatch answers with JOGAR.
const Scene handOfEleven("cardgames/truco-hand-of-eleven", [](AppDriver& app) {
    Rig(app).Scores = {11, 7};
    JoinPairs(app);
    app.WaitFor("Mão de onze!");
    app.Wait(2);
});

const Scene signals("cardgames/truco-signals", [](AppDriver& app) {
    JoinPairs(app);
    // Switched on once seated but before the card is played, so the partner's signal can follow
    // it.
    Rig(app).LivelyBots = true;
    PlayCard(app);
    app.WaitFor("Seu parceiro sinalizou");
    app.Tap("Reações");
});

const Scene leaving("cardgames/truco-leaving", [](AppDriver& app) {
    JoinPairs(app);
    WaitForTurn(app);
    app.Tap("Sair");
});

const Scene finish("cardgames/truco-finish", WinMatch);

// Goes on from the finished match to the table setup for another one.
const Scene setup("cardgames/truco-setup", [](AppDriver& app) {
    WinMatch(app);
    app.Tap("JOGAR DE NOVO");
});

}  // namespace
}  // namespace Devaze::Testing
