#pragma once

#include "support/app/PeopleRoutes.h"

/// Ways to the profile, the hand history and the cosmetic shop, and something to show there.
namespace Devaze::Testing::Profile {

using People::TapAndWait;

// These start in the menu, and end with the server's answer on the screen.
void OpenProfile(AppDriver& app);
void OpenHands(AppDriver& app);
/// Of the first hand in the list.
void OpenReplay(AppDriver& app);
void OpenCosmeticShop(AppDriver& app);

/// Taps "PRÓXIMO" that many times.
void StepReplay(AppDriver& app, int steps);

/// A hand at 10/20 that the player, in seat 1, wins from "Bia" with three aces and a pot of 730; "Caio" folds before
/// the flop. It has eleven steps. Any further players fold before Caio, a step each.
HandRecordDto ShowdownHand(int players = 3);
/// The server hears that the player has played that hand.
void Record(AppDriver& app, const HandRecordDto& hand);
/// Eight hands at three tables: won, lost, folded and split, Hold'em and Omaha.
void RecordAnEvening(AppDriver& app);

/// Gives the player a name, experience, statistics, tickets and a few items of each kind, one of each in use.
void MakeVeteran(AppDriver& app);

}  // namespace Devaze::Testing::Profile
