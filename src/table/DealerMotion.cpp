/*
 * Computes the dealer's arm pose from tables of keys. `Eval` finds the two keys around `t`, turns
 * their shoulders by the aim and blends the joints; it keeps no state, so equal arguments give
 * equal poses.
 */
#include "table/DealerMotion.h"

#include <span>

#include "ui/Prelude.h"

namespace Devaze::Game::DealerMotion {
namespace {

struct Key {
    float t;
    Pose pose;
    /// How much of the aim turns the shoulder.
    float aimWeight;
};

constexpr Key kDealKeys[] = {
    {0, {}, 0},
    {0.15f, {40, 162, -10, kOpenHand}, 0},
    {0.30f, {55, 139, -12, kCardHand}, 0},
    {0.55f, {25, 97, -15, kCardHand}, 1},
    {kReleaseMoment, {18, 76, -37, kFlickHand}, 1},
    {0.85f, {8, 34, -25, kOpenHand}, 0.5f},
    {1, {}, 0},
};

constexpr Key kReachKeys[] = {
    {0, {}, 0},
    {kExtendedMoment, {25, 97, -15, kOpenHand}, 1},
    {0.65f, {18, 76, -37, kFlickHand}, 1},
    {1, {}, 0},
};

// Aim counts clockwise and joints counter-clockwise, hence the minus. With weight 0.5 and aim 20,
// a shoulder of 8 becomes -2.
Pose Aimed(const Key& key, float aim) {
    Pose pose = key.pose;
    pose.s -= key.aimWeight * aim;
    return pose;
}

Pose Eval(std::span<const Key> keys, float t, float aim, const Pose& from) {
    t = Clamp01(t);
    int next = 1;
    while (next < Count(keys) - 1 && keys[next].t <= t) ++next;
    const Key& before = keys[next - 1];
    const Key& after = keys[next];

    // In the first stretch `from` replaces the first key's joints, but not its hand: pictures
    // can't be blended, so the earlier key's hand stays until the next key's time.
    const Pose start = next == 1 ? from : Aimed(before, aim);
    const Pose end = Aimed(after, aim);
    const float eased = Smooth01(InverseLerp(before.t, after.t, t));
    return {Lerp(start.s, end.s, eased), Lerp(start.e, end.e, eased), Lerp(start.w, end.w, eased),
            (t < after.t ? before : after).pose.hand};
}

}  // namespace

Pose EvalDeal(float t, float aim, const Pose& from) {
    return Eval(kDealKeys, t, aim, from);
}

Pose EvalReach(float t, float aim, const Pose& from) {
    return Eval(kReachKeys, t, aim, from);
}

}  // namespace Devaze::Game::DealerMotion
