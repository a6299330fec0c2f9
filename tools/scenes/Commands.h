#pragma once

#include <span>

#include "tools/scenes/Scene.h"

namespace Devaze::Testing {

/// Follows the route, then leaves the scene to the player in a window until that is closed.
void ShowScene(const Scene& scene, SceneSetup setup);

// A scene fails when it throws, or logs a warning that it did not name with `AllowWarning` or `ExpectWarning`.
// These report each failure on stderr, go on with the next scene, and return whether none failed.

/// Writes `folder`/area/state.png, and beside it state.txt with the visible texts.
bool ShootScenes(std::span<const Scene* const> scenes, const SceneSetup& setup, const std::string& folder);

/// Needs no GL. Outside art/, a frame of more than 100 draw calls fails its scene too.
bool CheckScenes(std::span<const Scene* const> scenes, SceneSetup setup);

}  // namespace Devaze::Testing
