#pragma once

#include "devserver/cardgames/truco/TrucoMatch.h"
#include "support/app/AppDriver.h"

/// Ways from the lobby to the Truco table, and through a hand.
namespace Devaze::Testing::TrucoRoutes {

inline constexpr const char* kSingles = "PAULISTA 1x1";
inline constexpr const char* kPairs = "PAULISTA 2x2";

DevServer::TrucoRig& Rig(AppDriver& app);
/// Seat 0 gets the two best cards of every paulista hand; bots do not raise or signal; the waiting room is short.
void RigWinningHands(AppDriver& app);

/// Starts the app and taps that tile of the Truco tab.
void OpenOptions(AppDriver& app, const std::string& tile);
/// Goes on through those choices of the options panel and "JOGAR".
void Join(AppDriver& app, const std::string& tile = kSingles, const std::vector<std::string>& choices = {});
/// Joins a match without rules that shows this view, and lets the deal end.
DevServer::ScriptedMatch& JoinScripted(AppDriver& app, const TrucoViewDto& view);

/// These wait for the move to be offered, and for the cards to rest.
void WaitForTurn(AppDriver& app);
void PlayCard(AppDriver& app, int index = 0);
void Press(AppDriver& app, std::string_view button);

/// A paulista match in which the player, at seat 0, is to lead the first trick. The others are people.
TrucoViewDto SampleView(int players = 2);

}  // namespace Devaze::Testing::TrucoRoutes
