#pragma once

/// The motions of the dealer puppet's arm.
namespace Devaze::Game::DealerMotion {

/// Indexes of the hand pictures.
inline constexpr int kOpenHand = 0, kCardHand = 1, kFlickHand = 2;

/// The share of a deal after which the card leaves the hand.
inline constexpr float kReleaseMoment = 0.7f;
/// The share of a reach after which the arm is stretched out.
inline constexpr float kExtendedMoment = 0.4f;

/// The joints in degrees, counter-clockwise. All zero is the rest pose.
struct Pose {
    float s = 0;  ///< shoulder
    float e = 0;  ///< elbow
    float w = 0;  ///< wrist
    int hand = kOpenHand;

    bool operator==(const Pose&) const = default;
};

/// The pose at `t`, from 0 to 1, of a motion turned by `aim` degrees. It sets out from `from`.
Pose EvalDeal(float t, float aim, const Pose& from = {});
Pose EvalReach(float t, float aim, const Pose& from = {});

}  // namespace Devaze::Game::DealerMotion
