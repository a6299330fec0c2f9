/*
 * Counts the pictures painted in the current frame, starting again from zero when the frame number
 * changes; callers ask HasRoom first and call Spend after painting.
 */
#include "ui/art/PaintBudget.h"

#include <cstdint>

#include "platform/core/Clock.h"

namespace Devaze::Game::PaintBudget {
namespace {

uint64_t frame = 0;
int spent = 0;

int& SpentThisFrame() {
    if (const uint64_t now = Platform::Clock::FrameCount(); now != frame) {
        frame = now;
        spent = 0;
    }
    return spent;
}

}  // namespace

bool HasRoom() {
    return SpentThisFrame() < kPerFrame;
}

void Spend() {
    ++SpentThisFrame();
}

}  // namespace Devaze::Game::PaintBudget
