#pragma once

#include <functional>

#include "devserver/core/SeededRandom.h"
#include "support/app/AppDriver.h"

namespace Devaze::Testing {

using Dice = DevServer::SeededRandom;

/// Hands the running app to `abuse` at the end of scene after scene, each time with dice of a seed of its own. Warnings
/// are expected meanwhile; an error in the log, which is a failure that nothing handled, fails the test.
///
/// By default it takes a sample of the scenes. With PINDOREL_STRESS=FIRST-LAST it takes all of them once for each of
/// those seeds, and PINDOREL_STRESS_SCENE keeps only the names with that beginning.
void AbuseScenes(const std::function<void(AppDriver&, Dice&)>& abuse);

/// Mends the server and the network, and fails the test unless a player can then get to an idle home page.
void ExpectTheWayHome(AppDriver& app, Dice& dice);

/// Taps one of the controls in sight, if there is one.
void TapAnyControl(AppDriver& app, Dice& dice);

}  // namespace Devaze::Testing
