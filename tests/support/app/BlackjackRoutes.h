#pragma once

#include <string_view>

#include "devserver/blackjack/BlackjackRig.h"
#include "support/app/AppDriver.h"

/// A player's ways to and at the blackjack table. The player sits in seat 2.
namespace Devaze::Testing::BlackjackRoutes {

DevServer::BlackjackRig& Rig(AppDriver& app);

/// From a fresh start through the lobby to the first card of its page. These do not wait for the join.
void OpenCashTable(AppDriver& app);
void OpenKnockOut(AppDriver& app);
/// `OpenCashTable`, up to the first bet.
void SitDown(AppDriver& app);

/// Waits until the button shows and is enabled, and taps it.
void Press(AppDriver& app, std::string_view button);
/// Bets the third chip: 100 at the first cash table.
void BetThirdChip(AppDriver& app);

/// Makes the player win every round of a tournament, and every bot lose it.
void RigWinningStreak(AppDriver& app);

/// Has the cash tables show this state, and opens one.
DevServer::ScriptedMatch& OpenScripted(AppDriver& app, const BjTableDto& view);
/// A seat of a connected player who is "user-N" and "Jogador N", with one hand of 100 when there are cards.
BjSeatDto SampleSeat(int number, std::string state, std::vector<std::string> cards = {});

}  // namespace Devaze::Testing::BlackjackRoutes
