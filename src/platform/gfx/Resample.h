#pragma once

#include "platform/gfx/Bitmap.h"

namespace Devaze::Platform {

/// The picture with its colours multiplied by their alpha, which is how GL gets it: filtered that way, a clear
/// pixel lends no colour to its neighbours.
Bitmap Premultiplied(Bitmap picture);

/// A premultiplied picture at a size no larger than its own. Each pixel is the mean of the area it covers.
Bitmap Shrunk(Bitmap picture, int width, int height);

}  // namespace Devaze::Platform
