#pragma once

#include "ui/Prelude.h"

/// What the table's 3D view and its canvas share.
namespace Devaze::Game::TableStyle {

inline constexpr Color Gold{1, 0.85f, 0.2f};

/// From 0 to 1, overshooting on the way: a pop. `t` is clamped.
constexpr float EaseOutBack(float t) {
    const float left = Clamp01(t) - 1;
    return t <= 0 ? 0 : 1 + 3.2f * left * left * left + 2.2f * left * left;
}

}  // namespace Devaze::Game::TableStyle
