/*
 * Turns distances along a capsule, two straight sides joined by half circles, into positions with
 * outward normals. SeatPoint and CupHolders divide the outline evenly by length rather than by
 * angle, and BetPoint steps inwards from a seat's point.
 */
#include "table/view/Stadium.h"

namespace Devaze::Game::Stadium {
namespace {

constexpr float kCupHolderRadius = 2.88f;
/// How far from the table's middle line a bet may lie.
constexpr float kBetRadius = 1.7f;

constexpr float Perimeter(float halfLength, float radius) {
    return 4 * halfLength + 2 * kPi * radius;
}

Point OnEnd(float angle, float radius, float centerZ) {
    const Vec3 normal{std::cos(angle), 0, std::sin(angle)};
    return {normal * radius + Vec3(0, 0, centerZ), normal};
}

}  // namespace

Point CapsulePoint(float distance, float halfLength, float radius) {
    const float end = kPi * radius;
    const float side = 2 * halfLength;

    // The walk uses up `left` piece by piece: half of the -z end, the near side, the +z end, the
    // far side and the rest of the first end.
    float left = Repeat(distance, Perimeter(halfLength, radius));
    if (left < end / 2) return OnEnd(left / radius - kPi / 2, radius, -halfLength);
    left -= end / 2;
    if (left < side) return {{radius, 0, left - halfLength}, {1, 0, 0}};
    left -= side;
    if (left < end) return OnEnd(left / radius, radius, halfLength);
    left -= end;
    if (left < side) return {{-radius, 0, halfLength - left}, {-1, 0, 0}};
    return OnEnd((left - side) / radius + kPi, radius, -halfLength);
}

Point SeatPoint(int seat, int count) {
    constexpr float kRail = Perimeter(kHalfLength, kRailRadius);
    // The quarter turn puts seat 0 in the middle of the near side: 30.23 / 4 = 7.56, less 5.06 for
    // the half end, leaves 2.5, which is z = 0.
    return CapsulePoint(seat * kRail / count + kRail / 4, kHalfLength, kRailRadius);
}

Vec3 BetPoint(const Point& seat, bool hero) {
    const bool midSide = std::abs(seat.Normal.x) > 0.8f && std::abs(seat.Position.z) < 1.4f;
    const float inwards = hero ? 1.5f : 1.7f;
    const float sideways = hero ? -1.65f : midSide ? 1.65f : 0.9f;
    const Vec3 bet = seat.Position - inwards * seat.Normal + sideways * seat.Tangent();

    const Vec3 middle{0, 0, Clamp(bet.z, -kHalfLength, kHalfLength)};
    // Pulls a bet that lies too far out back towards the middle line. The hero's would be at x =
    // 3.22 - 1.5 = 1.72 and ends at 1.7. Beyond that distance the vector cannot be zero, so it can
    // be normalized.
    return glm::distance(middle, bet) > kBetRadius ? middle + kBetRadius * glm::normalize(bet - middle) : bet;
}

std::array<Vec2, 10> CupHolders() {
    std::array<Vec2, 10> holders{};
    const float spacing = Perimeter(kHalfLength, kCupHolderRadius) / Count(holders);
    for (int i = 0; i < Count(holders); ++i) {
        // The half step keeps the holders off the apex and the ring symmetrical.
        const Vec3 at = CapsulePoint((i + 0.5f) * spacing, kHalfLength, kCupHolderRadius).Position;
        holders[i] = {at.x, at.z};
    }
    return holders;
}

}  // namespace Devaze::Game::Stadium
