/*
 * Leads a player through the lobby to a blackjack table, and arranges what the server deals or
 * shows there. The rig and the scripts belong to the app's server, so set them before the round or
 * the join that should meet them.
 */
#include "support/app/BlackjackRoutes.h"

#include "devserver/blackjack/BlackjackRoom.h"
#include "support/app/LobbySamples.h"

namespace Devaze::Testing::BlackjackRoutes {

DevServer::BlackjackRig& Rig(AppDriver& app) {
    return app.Server.Get<DevServer::BlackjackRoom>().Rig;
}

void OpenCashTable(AppDriver& app) {
    LobbySamples::StartAt(app, LobbySamples::kBlackjackTables);
    app.TapNear("JOGAR", "Iniciante");
}

void OpenKnockOut(AppDriver& app) {
    LobbySamples::StartAt(app, LobbySamples::kBlackjackKnockouts);
    app.TapNear("INSCREVER", "Bronze");
}

void SitDown(AppDriver& app) {
    OpenCashTable(app);
    app.WaitFor("FAÇA SUA APOSTA");
}

void Press(AppDriver& app, std::string_view button) {
    // The text is checked first, so `Find` runs only once the button is in sight.
    app.WaitUntil([&] { return app.SeesExactly(button) && app.Find(button).IsEnabled(); }, 30, button);
    app.Tap(button);
}

void BetThirdChip(AppDriver& app) {
    app.Tap(app.FindNamed<Button>("Chip2"));
    Press(app, "APOSTAR");
}

void RigWinningStreak(AppDriver& app) {
    // Seat 2 has 21 with an ace and a king, against the dealer's 20. Seats 0, 1, 3 and 4 hold 18,
    // 18, 17 and 18.
    Rig(app).EveryRound = {{{0, "Th 8c"}, {1, "9d 9s"}, {2, "As Kh"}, {3, "Qc 7d"}, {4, "Js 8h"}}, "Kd Qs"};
}

DevServer::ScriptedMatch& OpenScripted(AppDriver& app, const BjTableDto& view) {
    auto& match = app.Server.Controls.Script("bj_join", {.Played = DevServer::Game::Blackjack});
    match.Show(view);
    OpenCashTable(app);
    app.WaitUntilGone("ENTRANDO NA MESA...");
    return match;
}

BjSeatDto SampleSeat(int number, std::string state, std::vector<std::string> cards) {
    BjSeatDto seat{.seat = number,
                   .userId = "user-" + std::to_string(number),
                   .username = "Jogador " + std::to_string(number),
                   .connected = true,
                   .state = std::move(state),
                   .active = -1};
    // Without cards the seat keeps no hand and no bet.
    if (cards.empty()) return seat;
    seat.hands = {{.cards = std::move(cards), .bet = 100}};
    seat.bet = seat.staked = 100;
    return seat;
}

}  // namespace Devaze::Testing::BlackjackRoutes
