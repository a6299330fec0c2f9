/*
 * Moves and turns single cards, as routines that advance a step each frame. A flight follows a
 * curve from its launch point to the target, and a flip squeezes the card to nothing and opens it
 * again.
 */
#include "casino/blackjack/BlackjackFx.h"

#include "platform/core/Clock.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game::BlackjackFx {
namespace {

constexpr float FlightTime = 0.28f;
constexpr float kHalfFlipTime = 0.14f;

Routine ScaleAcross(Ref<Node> node, float from, float to) {
    for (float time = 0; time < kHalfFlipTime; time += Clock::Delta()) {
        node->SetScale({Lerp(from, to, time / kHalfFlipTime), 1});
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact final scale is set here.
    node->SetScale({to, 1});
}

}  // namespace

void Pose(const CardUi::Card& card, const Launch& launch, Vec2 target, float progress) {
    const float left = 1 - Clamp01(progress);
    // Starts fast and lands softly: halfway through the time, 1 - 0.125 = 0.875 of the way is
    // done.
    const float eased = 1 - left * left * left;
    // Subtracting raises the control point, since y grows downwards; the curve itself rises by
    // half of ArcHeight.
    const Vec2 control = (launch.Origin + target) / 2.f - Vec2{0, launch.ArcHeight};
    const Vec2 point = Lerp(Lerp(launch.Origin, control, eased), Lerp(control, target, eased), eased);
    CardUi::PlaceCenter(card, point.x, point.y);
    card.root->SetScale(Lerp(launch.StartScale, 1, eased));
    card.root->SetRotation(launch.StartRotation * (1 - eased));
}

Routine FlyFromShoe(CardUi::Card card, std::string code, Launch launch, Vec2 target, float delay) {
    card.root->SetScale(0);
    if (delay > 0) co_await Seconds(delay);
    CardUi::Set(card, code);
    Sfx::Play(Sfx::Kind::Deal, 0.5f);
    for (float progress = 0; progress < 1;) {
        progress += Clock::Delta() / FlightTime;
        // The last step may go past 1; Pose clamps it, so the card ends exactly on the target.
        Pose(card, launch, target, progress);
        co_await NextFrame();
    }
}

Routine Flip(CardUi::Card card, std::string code, float delay) {
    if (delay > 0) co_await Seconds(delay);
    Sfx::Play(Sfx::Kind::Flip, 0.6f);
    co_await ScaleAcross(card.root, 1, 0);
    // The face changes while the card has no width, so the swap is not seen.
    CardUi::Set(card, code);
    co_await ScaleAcross(card.root, 0, 1);
}

}  // namespace Devaze::Game::BlackjackFx
