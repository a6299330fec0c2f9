#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/core/SeededRandom.h"
#include "support/app/AppDriver.h"
#include "support/app/TableRig.h"

namespace Devaze::Testing {

using Dice = DevServer::SeededRandom;

/// The scenes draw the screen every few frames.
inline constexpr int kFramesPerDraw = 5;
/// Long enough for deals, chips, fades and statuses to end.
inline constexpr double kDrawSeconds = 8;

/// How a driver abuses a scene that runs the whole app, and one that runs the poker table alone.
struct Abuses {
    std::function<void(AppDriver&, Dice&)> app;
    std::function<void(TableRig&, Dice&)> table;
};

/// Hands the running scene to its abuse at the end of scene after scene, each time with dice of a seed of its own.
/// Warnings are expected meanwhile; an error in the log, which is a failure that nothing handled, fails the test.
/// Scenes of other drivers are skipped.
///
/// By default it takes a sample of the scenes. With PINDOREL_STRESS=FIRST-LAST it takes all of them once for each of
/// those seeds, and PINDOREL_STRESS_SCENE keeps only the names with that beginning.
void AbuseScenes(const Abuses& abuses);
/// Whether the scenes of every area are taken. Some areas have no match, and some no table alone.
bool AllAreas();

/// Mends the server and the network, and fails the test unless a player can then get to an idle home page. Gives
/// whether the player got there: one who said they are under age stays at the gate.
bool ExpectTheWayHome(AppDriver& app, Dice& dice);

/// Taps one of the controls in sight, if there is one.
void TapAnyControl(UiDriver& ui, Dice& dice);

/// Enters the table again at the usual screen size, shows it the state and lets it settle.
void ShowAfresh(TableRig& rig, const Net::TableViewDto& state);

/// What a player sees, one line for each thing, sorted: each label in sight with its text and font size, and each
/// shown object of a 3D table by its path, with its text if it has one. Places are left out, since hands bob and
/// turns pulse.
std::vector<std::string> Picture();
/// The 3D table's part of it.
std::vector<std::string> TablePicture();
/// The texts in sight: the labels', without markup, and a 3D table's.
std::vector<std::string> TextsInSight();
/// Fails the test, listing what differs, unless the two pictures are the same.
void ExpectSame(const std::vector<std::string>& before, const std::vector<std::string>& now, std::string_view when);

}  // namespace Devaze::Testing
