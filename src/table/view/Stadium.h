#pragma once

#include "ui/Prelude.h"

/// The table's outline. The table lies in the plane y = 0 with its long axis along z, and is seen from +x: +z is to
/// the right of the screen and −x is up.
namespace Devaze::Game::Stadium {

/// Half the length of the straight sides.
inline constexpr float kHalfLength = 2.5f;
inline constexpr float kRailRadius = 3.22f;

struct Point {
    Vec3 Position{};
    /// Outwards, of unit length.
    Vec3 Normal{};

    /// Along the curve, to the left of the screen on the near side.
    Vec3 Tangent() const { return {Normal.z, 0, -Normal.x}; }
};

/// The point that far along the curve from the apex of its −z end, going towards +x. Any distance wraps round.
Point CapsulePoint(float distance, float halfLength, float radius);

/// The rail at one of `count` evenly spread seats. Seat 0 is the nearest, and the next is to its right.
Point SeatPoint(int seat, int count);
/// Where that seat's bet lies on the felt.
Vec3 BetPoint(const Point& seat, bool hero);

/// As (x, z).
std::array<Vec2, 10> CupHolders();

}  // namespace Devaze::Game::Stadium
