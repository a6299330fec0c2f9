/*
 * Builds table views for tests to show without a server. Preflop, Flop and Showdown are stages,
 * each made from the one before, so a change to an early stage reaches the later ones. The other
 * functions take a view by value and return it altered, so they can be chained. The order matters:
 * AsOmaha adjusts the raise limit only if MyTurn has set one. Seat 0 is the player, and several
 * functions also read seat 1, so a view needs at least two players.
 */
#include "support/app/TableRig.h"

namespace Devaze::Testing::SampleTables {

using namespace Net;

TableViewDto Preflop(int players) {
    constexpr std::array kNames{"Eu",     "Marina", "Zé do Pife", "Capitão Blefe", "Lia",
                                "Tonhão", "Bia",    "Dr. Rocha",  "Nina"};
    TableViewDto view{.tableId = "table-1", .config = ConfigDto{10, 20}, .buyIn = 2000, .status = "playing"};
    view.phase = "preflop";
    // The last seat deals, so the blinds fall to seats 0 and 1. Their bets of 10 and 20 make up
    // the pot of 30.
    view.dealerSeat = players - 1;
    view.toActUserId = "p1";
    view.turnSecondsLeft = 14;
    for (int seat = 0; seat < players; ++seat) {
        // Names repeat after nine seats, while ids stay distinct. Seat 0 has 1990, the buy-in less
        // its blind.
        view.players.push_back({.userId = seat == 0 ? TableRig::kMe : "p" + std::to_string(seat),
                                .username = kNames[seat % kNames.size()],
                                .seat = seat,
                                .stack = 1990 + 735 * seat,
                                .bet = seat < 2 ? 10 * (seat + 1) : 0,
                                .inHand = true,
                                .connected = true,
                                .avatar = seat + 1,
                                .frame = seat == 1 ? "rubi" : ""});
    }
    view.players[0].hole = {"Ah", "Th"};
    view.pot = 30;
    return view;
}

TableViewDto Flop(int players) {
    TableViewDto view = Preflop(players);
    view.phase = "flop";
    view.board = {"Kh", "7h", "Qs"};
    view.pot = 60 * players;
    for (PlayerViewDto& player : view.players) {
        // Set first, because the action and the bet below depend on it.
        player.folded = player.seat == 2 || player.seat == 7;
        player.lastAction = player.seat == 0 ? "check" : player.seat == 1 ? "raise" : player.folded ? "fold" : "call";
        player.bet = player.seat == 0 || player.folded ? 0 : 135;
        // With six players, the pot starts at 360. Seats 1, 3, 4 and 5 bet 135 each, which brings
        // it to 900.
        view.pot += player.bet;
    }
    return view;
}

TableViewDto Showdown(int players) {
    TableViewDto view = Flop(players);
    view.phase = "complete";
    view.toActUserId.clear();
    view.board.insert(view.board.end(), {"2h", "9c"});
    for (PlayerViewDto& player : view.players) {
        if (player.seat == 0 || player.folded) continue;
        // The seat is the index into both strings, and the dashes stand at seats 0, 2 and 7, which
        // are skipped above. Seat 1 gets K and J, so it holds Kd and Jc and pairs the king on the
        // board.
        const char rank = "-K-Q987-4"[player.seat % 9];
        player.hole = {{rank, 'd'}, {"-J-6543-3"[player.seat % 9], 'c'}};
        player.handName = player.seat == 1 ? "Par de reis" : "Carta alta";
    }
    view.players[0].handName = "Flush, ás alto";
    view.payouts = {{TableRig::kMe, view.pot}};
    return view;
}

TableViewDto MyTurn(TableViewDto view) {
    const PlayerViewDto& me = view.players[0];
    // Seat 1 is taken as the highest bet. On the flop that is 135 to call, no check, a raise to at
    // least 270, and at most 1990, the whole stack.
    const int toCall = view.players[1].bet - me.bet;
    view.toActUserId = TableRig::kMe;
    view.legal = LegalDto{toCall, toCall == 0, toCall > 0, true, 2 * view.players[1].bet, me.stack + me.bet};
    return view;
}

TableViewDto AsOmaha(TableViewDto view) {
    view.variant = "plo";
    for (PlayerViewDto& player : view.players) {
        // Only hands that are face up get two more cards; hidden ones stay empty.
        if (!player.hole.empty()) player.hole.insert(player.hole.end(), {"Js", "5d"});
    }
    // The pot limit: with 900 in the pot and 135 to call, calling makes 1035, and a raise by that
    // much goes to 1170.
    if (view.legal) view.legal->maxRaiseTo = view.pot + 2 * view.legal->toCall;
    return view;
}

TableViewDto AsTournament(TableViewDto view) {
    // Nobody is out yet, so the same number serves as players left and in total. The two prizes
    // add up to the pool of 6000.
    const int players = static_cast<int>(view.players.size());
    view.tournament = TournamentViewDto{.id = "bounty",
                                        .name = "Caça à Recompensa",
                                        .phase = "running",
                                        .level = 2,
                                        .nextLevelInSec = 47,
                                        .playersLeft = players,
                                        .totalPlayers = players,
                                        .humans = 3,
                                        .prizePool = 6000,
                                        .prizes = {3900, 2100},
                                        .bounty = 500};
    for (PlayerViewDto& player : view.players) player.bounty = 500;
    return view;
}

// Copies the stacks and the rival's name as they are now, so any change to the seats has to come
// before it.
TableViewDto AsChallenge(TableViewDto view) {
    view.challenge = ChallengeDto{.title = "Chefe 1: Marina",
                                  .kind = "boss",
                                  .hand = 3,
                                  .maxHands = 20,
                                  .myStack = view.players[0].stack,
                                  .oppStack = view.players[1].stack,
                                  .oppName = view.players[1].username};
    return view;
}

TableViewDto Watched(TableViewDto view) {
    view.spectating = true;
    view.spectators = 3;
    // Seat 0 becomes somebody else, so no seat belongs to the viewer, and its cards are hidden.
    // The id "p0" is free, as the rivals start at "p1".
    view.players[0].userId = "p0";
    view.players[0].username = "Caio";
    view.players[0].hole.clear();
    return view;
}

}  // namespace Devaze::Testing::SampleTables
