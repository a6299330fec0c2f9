#pragma once

#include "platform/gfx/Camera.h"
#include "ui/Prelude.h"

namespace Devaze::Game::TableCamera {

/// Along −x and down. A fit changes only the distance.
inline constexpr Vec3 kAngles{56, -90, 0};

/// The nearest camera that shows the table and its players between the top buttons and the action bar.
Camera FitCamera();

/// The point just above the table that is seen at a point of the screen, or the fallback when there is none.
Vec3 TableUnder(const Camera& camera, Vec2 screenPoint, Vec3 fallback);

}  // namespace Devaze::Game::TableCamera
