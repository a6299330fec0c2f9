#pragma once

#include "platform/core/Math.h"

/// The surface drawn on, in pixels from its bottom-left corner. The host, or a test, sets it.
namespace Devaze::Platform::Screen {

int Width();
int Height();
/// What no notch or system bar covers.
Rect SafeArea();

void Set(int width, int height, Insets covered = {});

}  // namespace Devaze::Platform::Screen
