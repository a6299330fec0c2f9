/*
 * Holds the surface's size and covered edges for the whole process; `Set` replaces them together
 * and marks the layers for redrawing.
 */
#include "platform/gfx/Screen.h"

#include <algorithm>

#include "platform/gfx/Layer.h"

namespace Devaze::Platform::Screen {
namespace {

int currentWidth = 1920;
int currentHeight = 1080;
Insets currentCovered;

}  // namespace

int Width() {
    return currentWidth;
}

int Height() {
    return currentHeight;
}

Rect SafeArea() {
    const auto [left, bottom, right, top] = currentCovered;
    return {left, bottom, currentWidth - left - right, currentHeight - bottom - top};
}

void Set(int width, int height, Insets covered) {
    // A size of zero or less becomes 1, so callers may divide by it.
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
    currentCovered = covered;
    Layer::Invalidate();
}

}  // namespace Devaze::Platform::Screen
