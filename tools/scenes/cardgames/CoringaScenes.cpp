/*
 * Plays Coringa matches up to the moments worth looking at. StartMatch deals rigged hands, written
 * as card codes with the player's own hand first, and Top is the card to play on. TapCard then
 * takes a card by its place in that hand, so the order of the codes matters.
 */
#include "support/app/CoringaRoutes.h"
#include "tools/scenes/Scene.h"

namespace Devaze::Testing {
namespace {

using namespace CoringaRoutes;

void OwnTurn(AppDriver& app) {
    StartMatch(app, 4, {.Hands = {"wild r7 y2 gskip b5 bd2 rrev"}, .Top = "r5"}, "500");
}

// A single red card on a red top wins with the first tap.
void PlayOut(AppDriver& app, int players) {
    StartMatch(app, players, {.Hands = {"r7"}, .Top = "r5"}, "500");
    TapCard(app, 0);
    app.WaitFor("VITÓRIA!");
    app.Wait(1.8);
}

const Scene waiting("cardgames/coringa-waiting", [](AppDriver& app) {
    app.StartAsGuest();
    // Bruno takes a seat at the table for four with the same stake first, so two seats stay empty
    // and the wait lasts.
    app.Await(app.AddPlayer("Bruno").JoinCoringaAsync(4, 500));
    Enter(app, 4, "500");
    app.WaitFor("AGUARDANDO JOGADORES");
});

const Scene ownTurn("cardgames/coringa-own-turn", OwnTurn);

const Scene fifteenCards("cardgames/coringa-fifteen-cards", [](AppDriver& app) {
    StartMatch(app, 3, {.Hands = {"r1 r9 rd2 y0 y3 y6 yskip g2 g5 g8 grev b4 b7 wild w4"}, .Top = "g3"});
    app.Wait(1);  // so many take longer to deal
});

const Scene picker("cardgames/coringa-color-picker", [](AppDriver& app) {
    OwnTurn(app);
    // Card 0 of OwnTurn's hand is the wild, which asks for a colour.
    TapCard(app, 0);
    app.WaitFor("ESCOLHA A COR");
});

const Scene mustDraw("cardgames/coringa-must-draw", [](AppDriver& app) {
    // Playing r7 leaves only g1 and g2, while the other hand has a wild to turn the colour away
    // from red.
    StartMatch(app, 2, {.Hands = {"r7 g1 g2", "wild b3 b4"}, .Top = "r5"});
    TapCard(app, 0);
    WaitForTurn(app);
});

const Scene lastCard("cardgames/coringa-last-card", [](AppDriver& app) {
    // The r7 goes first, and the answer can be r3. That brings the turn back with two cards left,
    // r2 being playable, which is when the call is due.
    StartMatch(app, 2, {.Hands = {"r7 r2 g2", "r3 b4"}, .Top = "r5"});
    TapCard(app, 0);
    WaitForTurn(app);
    app.Tap(app.Find("ÚLTIMA!"));
    app.WaitFor("Agora jogue uma carta.");
});

const Scene victory("cardgames/coringa-victory", [](AppDriver& app) { PlayOut(app, 2); });
const Scene victoryOfFour("cardgames/coringa-victory-of-four", [](AppDriver& app) { PlayOut(app, 4); });

}  // namespace
}  // namespace Devaze::Testing
