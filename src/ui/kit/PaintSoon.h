#pragma once

#include <functional>

#include "platform/widgets/Image.h"
#include "ui/Prelude.h"

namespace Devaze::Game::PaintSoon {

/// Shows a picture that may have to be painted, so that a long list fills in over a few frames rather than stalling
/// one. `show` runs at once when `painted` says that the picture costs nothing or the frame's `PaintBudget` has room,
/// and otherwise in the first later frame that has; meanwhile the image is hidden. A later call for the same image,
/// or `Forget`, drops the one that waits.
void Show(Image& image, bool painted, std::function<void(Image&)> show);
void Forget(const Image& image);

}  // namespace Devaze::Game::PaintSoon
