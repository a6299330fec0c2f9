/*
 * Leads the app from the lobby into a Truco match and plays cards there. A match can be a real one
 * with rigged deals, or a scripted one that shows a view written by hand. Rigging and scripting
 * must come before joining. Moves wait for their text to show and then let the animation rest
 * before they tap.
 */
#include "support/app/TrucoRoutes.h"

#include "devserver/cardgames/truco/TrucoRoom.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing::TrucoRoutes {
namespace {

constexpr double kDealSeconds = 2;
constexpr double kLongestWait = 40;

}  // namespace

DevServer::TrucoRig& Rig(AppDriver& app) {
    return app.Server.Get<DevServer::TrucoRoom>().Rig;
}

void RigWinningHands(AppDriver& app) {
    // The card apart, 5d, is the one turned up, so the sixes are the strongest rank. Clubs beat
    // hearts among them, which makes 6c and 6h of the first hand the two best cards.
    Rig(app).EveryDeal = {{"6c 6h 3d", "4d 7s Qh", "2h Kd 4s", "Jc 5h As"}, "5d"};
    Rig(app).LivelyBots = false;
    Rig(app).Times.Room = 2;
}

void OpenOptions(AppDriver& app, const std::string& tile) {
    LobbySamples::StartAt(app, {"TRUCO", tile});
}

void Join(AppDriver& app, const std::string& tile, const std::vector<std::string>& choices) {
    OpenOptions(app, tile);
    // The choices are tapped in the order given, by node name and not by text.
    for (const std::string& choice : choices) app.Tap(app.FindNamed<Button>(choice));
    app.Tap("JOGAR");
}

DevServer::ScriptedMatch& JoinScripted(AppDriver& app, const TrucoViewDto& view) {
    // The script is set up before joining, so that the join finds it. The reference returned lets
    // the test show further views.
    auto& match = app.Server.Controls.Script("truco_join", {.Played = DevServer::Game::Truco});
    match.Show(view);
    // The view's number of players picks the tile: 4 takes the pairs, any other number the
    // singles.
    Join(app, view.players == 4 ? kPairs : kSingles);
    app.WaitUntilGone("ENTRANDO NA MESA...");
    app.Wait(kDealSeconds);
    return match;
}

void WaitForTurn(AppDriver& app) {
    app.WaitFor("Sua vez: toque em uma carta", kLongestWait);
    // The prompt can show while cards still move, so a deal's time passes before a tap.
    app.Wait(kDealSeconds);
}

void PlayCard(AppDriver& app, int index) {
    WaitForTurn(app);
    // The index counts from 0 and becomes part of the node's name: index 1 taps "Hand1".
    app.Tap(app.FindNamed<Button>("Hand" + std::to_string(index)));
    app.Wait(0.2);
}

void Press(AppDriver& app, std::string_view button) {
    // Waits for the exact text, so a longer text that contains it does not count.
    app.WaitUntil([&] { return app.SeesExactly(button); }, kLongestWait, button);
    app.Wait(0.4);
    app.Tap(button);
    app.Wait(0.2);
}

TrucoViewDto SampleView(int players) {
    constexpr std::array kNames{"Ana", "Bruno", "Carla", "Davi"};
    TrucoViewDto view{.matchPhase = "playing", .players = players, .mySeat = 0, .secondsLeft = 15};
    // Names exist for four seats, and `at` throws beyond them. Seat 0 becomes "user-0", called
    // Ana.
    for (int seat = 0; seat < players; ++seat) {
        view.seats.push_back({seat, "user-" + std::to_string(seat), kNames.at(seat), seat + 1, "", false, true});
    }
    // Counts follow the number of players: the one trick has a blank card for each seat, and each
    // seat holds 3. The parentheses around `players, 3` matter, since braces would make a list of
    // those two numbers.
    view.game = {.variant = "paulista",
                 .players = players,
                 .phase = "play",
                 .vira = {1, 0},
                 .value = 1,
                 .tricks = {{.cards = std::vector<TrucoCardDto>(players)}},
                 .myHand = {{2, 3}, {9, 0}, {4, 2}},
                 .handCounts = std::vector(players, 3),
                 .handNo = 1};
    view.legal = {.play = 3, .truco = true};
    return view;
}

}  // namespace Devaze::Testing::TrucoRoutes
