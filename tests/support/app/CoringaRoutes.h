#pragma once

#include "devserver/cardgames/coringa/CoringaRoom.h"
#include "support/app/AppDriver.h"

/// Ways to the Coringa table, and what a player does there. Cards are written as for `ParseCoringaCards`.
namespace Devaze::Testing::CoringaRoutes {

DevServer::CoringaRoom& Dealer(AppDriver& app);

/// From the menu through the options panel, up to the tap on "JOGAR". `stake` is the label of its button.
void Enter(AppDriver& app, int players, std::string_view stake = "AMISTOSO");
/// Starts the app and a match against bots with that deal, and waits until the cards lie still.
void StartMatch(AppDriver& app, int players, DevServer::CoringaDeal deal, std::string_view stake = "AMISTOSO");
/// Until the player may move, and no card is flying.
void WaitForTurn(AppDriver& app);

/// The cards on the table in drawing order: the piles, the rivals' backs, the hand.
std::vector<Node*> Cards(AppDriver& app);
/// The last of those, from left to right.
std::vector<Node*> Hand(AppDriver& app);
/// Taps the edge of that card of the hand, which its neighbour leaves free.
void TapCard(AppDriver& app, int index);

/// The player's turn at a table of that size, with that hand and its first card playable.
CoringaViewDto SampleView(int players, std::string_view hand);
/// Starts the app and enters a match without rules, which shows the view.
DevServer::ScriptedMatch& StartScripted(AppDriver& app, const CoringaViewDto& view);

}  // namespace Devaze::Testing::CoringaRoutes
