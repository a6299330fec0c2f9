/*
 * Animates the dealer from a queue of timed gestures. Deal, Reveal and React add entries with a
 * start time on the clock; Tick drops the finished ones, builds a fresh pose from those under way,
 * adds blinking and breathing, and hands it to ApplyPose, which moves the nodes. Since no pose
 * carries over from one frame to the next, the figure returns to rest by itself when the queue
 * runs out. OnEnable supplies the arm sprites and starts from a clean queue.
 */
#include "casino/blackjack/DealerFigure.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "ui/art/DealerProps.h"
#include "ui/catalog/BjTable25D.h"
#include "ui/kit/CasinoUi.h"

namespace Devaze::Game {
namespace {

using ProcTex::DealerFace;
using Pose = DealerFigure::Pose;

constexpr float BustSize = 235, BustTop = -2, BustPivotY = 0.3f;
// The pivot lies 30% above the bust's bottom edge, at y = -2 + 0.7 * 235 = 162.5 from the top.
// Tilting and breathing turn and stretch around this point.
constexpr Vec2 kBustPivot{960, BustTop + (1 - BustPivotY) * BustSize};
constexpr Vec2 ShoulderR{1030, 178}, ShoulderL{893, 179};
constexpr int QueueSize = 32;
constexpr float DealTime = 0.24f, kRevealTime = 0.3f, kReactTime = 1.6f;

constexpr Pose kRest;
constexpr float RestAngle = kRest.angleR, RestScale = kRest.scaleR, ReachAngle = 3.5f, PullAngle = 9;

/// By `DealerFace`.
constexpr std::array BustFiles{"neutra", "sorriso", "triste", "surpresa", "piscando"};

/// By `DealerMood`, for when animations are off.
constexpr std::array<Pose, 4> kStillPoses{{
    {-32, 0.5f, -26, 0.45f, 3, DealerFace::Smile},
    {.tilt = -2, .face = DealerFace::Sad},
    {.tilt = 1.5f},
    {-22, 0.45f, -18, 0.4f, 0, DealerFace::Surprised},
}};

// ApplyPose asks for this on each call, so the sprite goes through the cache. When the image file
// does not load, the bust is drawn in code instead.
Sprite BustSprite(DealerFace face) {
    const std::string path = std::string("Blackjack/dealer_") + BustFiles[static_cast<int>(face)];
    return BjTable25D::CachedSprite(path, [&] {
        const TexturePtr art = Texture::Load(path);
        return art ? art : ProcTex::BlackjackDealerBust(face, 320);
    });
}

Image& AddArm(UiKit& app, Node& stage, std::string_view name, Vec2 shoulder) {
    Image& arm = app.Img(stage, name, kWhite);
    // Pinning the arm by its pivot puts that point on the shoulder, so rotation and length changes
    // start there. The y is negated because anchored positions grow upwards.
    arm.Pin(Anchor::TopLeft, ProcTex::DealerArmPivot / ProcTex::kDealerArmSize, {shoulder.x, -shoulder.y},
            ProcTex::kDealerArmSize);
    return arm;
}

// Fast at first, then slowing: halfway through the time, 0.75 of the way is done.
float EaseOut(float progress) {
    return 1 - (1 - progress) * (1 - progress);
}

// Slow at both ends: a quarter of the time covers about 0.15 of the way, and half covers 0.5.
float EaseBoth(float progress) {
    return (1 - std::cos(kPi * progress)) / 2;
}

/// The right arm reaches, pulls the card and returns.
void PoseDeal(Pose& pose, float progress) {
    const auto move = [&](float fromAngle, float toAngle, float fromScale, float toScale, float share) {
        pose.angleR = Lerp(fromAngle, toAngle, share);
        pose.scaleR = Lerp(fromScale, toScale, share);
    };
    // Each stage starts from the angle and scale where the one before ended, so the arm does not
    // jump. At progress 0.455, midway through the pull, the angle is 6.25 and the scale 0.95.
    if (progress < 0.33f) return move(RestAngle, ReachAngle, RestScale, 1, EaseOut(progress / 0.33f));
    if (progress < 0.58f) return move(ReachAngle, PullAngle, 1, 0.9f, InverseLerp(0.33f, 0.58f, progress));
    move(PullAngle, RestAngle, 0.9f, RestScale, EaseBoth(InverseLerp(0.58f, 1, progress)));
}

void PoseReveal(Pose& pose, float progress) {
    // The reach peaks at progress 0.4, where the arm stands at 55 degrees and a scale of 0.5, and
    // is back to 0 at the end.
    const float reach = progress < 0.4f ? EaseOut(progress / 0.4f) : 1 - EaseBoth(InverseLerp(0.4f, 1, progress));
    pose.angleR = RestAngle + 54 * reach;
    pose.scaleR = RestScale - 0.35f * reach;
}

// Blends from the rest pose, not from the pose passed in, so it replaces what an earlier gesture
// did to either arm.
void RaiseArms(Pose& pose, const Pose& raised, float share) {
    pose.angleR = Lerp(kRest.angleR, raised.angleR, share);
    pose.scaleR = Lerp(kRest.scaleR, raised.scaleR, share);
    pose.angleL = Lerp(kRest.angleL, raised.angleL, share);
    pose.scaleL = Lerp(kRest.scaleL, raised.scaleL, share);
}

void PoseReaction(Pose& pose, DealerMood mood, float time) {
    const Pose& still = kStillPoses[static_cast<int>(mood)];
    // Fades the reaction out: 1 at 1.2 seconds, 0.5 at 1.4 and 0 at 1.6, when the gesture ends.
    const float strength = InverseLerp(kReactTime, 1.2f, time);
    pose.face = still.face;
    switch (mood) {
        case DealerMood::Happy:
            // The sine returns to zero at about 0.45 and 0.9 seconds, which makes two raises and
            // lets the cut-off at 0.9 pass without a visible jump.
            RaiseArms(pose, {-30, 0.5f, -26, 0.45f}, time < 0.9f ? std::abs(std::sin(7 * time)) : 0);
            // Starts at 0, swings past 3 degrees and settles there until the fade.
            pose.tilt = 3 * (1 - std::exp(-8 * time) * std::cos(14 * time)) * strength;
            break;
        case DealerMood::Sorry: pose.tilt = 2.5f * std::exp(-1.6f * time) * std::sin(12 * time) * strength; break;
        case DealerMood::Nod:
            pose.tilt = 2 * std::sin(14 * time) * strength;
            if (time < 0.4f) {
                pose.scaleR = 0.595f;
                // Swings from 1 degree to -25 at 0.2 seconds and back by 0.4.
                pose.angleR = RestAngle - 26 * std::sin(kPi * time / 0.4f);
            }
            break;
        case DealerMood::Surprised: RaiseArms(pose, still, strength * Clamp01(time / 0.2f)); break;
    }
}

float BlinkPause() {
    return Random::Range(2.5f, 5);
}

}  // namespace

DealerFigure::DealerFigure(UiKit& app, Node& stage, const std::function<void()>& between) {
    // The mask cuts the bust at y = 204, while its own bottom edge is at 233. The arms are added
    // to the stage itself, so they can reach beyond the mask.
    Node& clip = Place(stage.Add("BustClip"), {0, 0, StageW, 204});
    clip.SetMask(Node::Mask::Rectangle);
    _bust = app.Img(clip, "DealerBust", kWhite);
    _bust->Pin(Anchor::TopLeft, {0.5f, BustPivotY}, {}, {BustSize, BustSize});
    between();
    _armL = AddArm(app, stage, "DealerArmL", ShoulderL);
    _armR = AddArm(app, stage, "DealerArmR", ShoulderR);
}

void DealerFigure::OnEnable() {
    const Sprite arm = BjTable25D::CachedSprite("arm", [] { return ProcTex::BlackjackDealerArm(1.5f); });
    _armL->SetSprite(arm);
    _armR->SetSprite(arm);
    // Planned anew, since a time left from before the figure was disabled could already have
    // passed and cause a blink at once.
    _nextBlink = Clock::Now() + BlinkPause();
    ResetPose();
}

void DealerFigure::Enqueue(const Gesture& gesture) {
    // A full queue gives up its oldest gesture to make room for the new one.
    if (Count(_queue) == QueueSize) _queue.pop_front();
    _queue.push_back(gesture);
}

void DealerFigure::Deal(float delay) {
    // The arm starts 0.06 seconds ahead of the delay: with a delay of 0.5 it sets off at 0.44 and
    // is fully extended at about 0.52.
    Enqueue({Gesture::Kind::Deal, Clock::Now() + delay - 0.06, DealTime});
}

void DealerFigure::Reveal(float delay) {
    Enqueue({Gesture::Kind::Reveal, Clock::Now() + delay - 0.04, kRevealTime});
}

void DealerFigure::React(DealerMood mood, float delay) {
    if (CasinoUi::Instant) return ApplyPose(kStillPoses[static_cast<int>(mood)]);
    Enqueue({Gesture::Kind::React, Clock::Now() + delay, kReactTime, mood});
}

void DealerFigure::ResetPose() {
    // Gestures left in the queue would move her out of the rest pose again on a later tick.
    CancelQueued();
    ApplyPose(kRest);
}

bool DealerFigure::IsBlinking(double now) {
    if (now > _nextBlink) {
        const bool twice = Random::Value() < 0.15f;
        _blinkEnd = now + 0.12;
        _nextBlink = _blinkEnd + (twice ? 0.1f : BlinkPause());
    }
    return now <= _blinkEnd;
}

void DealerFigure::Tick() {
    const double now = Clock::Now();
    std::erase_if(_queue, [&](const Gesture& gesture) { return now > gesture.start + gesture.duration; });
    if (CasinoUi::Instant) return ApplyPose(kRest);

    // Gestures are applied in the order they were queued, so where two overlap, the later entry
    // wins on the fields that both set.
    Pose pose;
    for (const Gesture& gesture : _queue) {
        const auto time = static_cast<float>(now - gesture.start);
        // Queued but not yet due; it stays for a later tick.
        if (time < 0) continue;
        switch (gesture.kind) {
            case Gesture::Kind::Deal: PoseDeal(pose, time / gesture.duration); break;
            case Gesture::Kind::Reveal: PoseReveal(pose, time / gesture.duration); break;
            case Gesture::Kind::React: PoseReaction(pose, gesture.mood, time); break;
        }
    }
    // IsBlinking stands first so that the schedule moves on even while another face is shown. Only
    // a neutral face blinks, which keeps a reaction's expression intact.
    if (IsBlinking(now) && pose.face == DealerFace::Neutral) pose.face = DealerFace::Blink;

    // One breath takes 3.2 seconds and stretches the bust by up to 1%. The bob has a period of
    // about 4.8 seconds, so the two drift out of step.
    constexpr double kBreathRate = 2 * kPi / 3.2;
    ApplyPose(pose, static_cast<float>(0.01 * std::sin(kBreathRate * now)),
              static_cast<float>(1.2 * std::sin(1.3 * now)));
}

void DealerFigure::ApplyPose(const Pose& pose, float breath, float bob) {
    // Arm angles are clockwise and node rotation is counter-clockwise, hence the minus; the tilt
    // is already counter-clockwise and passes unchanged.
    _armR->SetRotation(-pose.angleR);
    _armR->SetScale({pose.scaleR, 1});
    _armL->SetRotation(-pose.angleL);
    _armL->SetScale({pose.scaleL, 1});
    _bust->SetSprite(BustSprite(pose.face));
    _bust->SetScale({1, 1 + breath});
    _bust->SetRotation(pose.tilt);
    _bust->SetPosition({kBustPivot.x, bob - kBustPivot.y});
}

}  // namespace Devaze::Game
