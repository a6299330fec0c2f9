/*
 * Moves a card along an arc from a starting point to where it already stands, slowing down as it
 * arrives. The card must be in its final place before the flight starts, since the target is read
 * from it.
 */
#include "cardgames/common/CardFlight.h"

#include "platform/core/Clock.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {

Routine Fly(Ref<Node> card, CardFlight flight) {
    const Vec2 origin{flight.from.x, -flight.from.y};
    const Vec2 target = card->Position();
    const float targetRotation = card->Rotation();
    // The shorter way round: from 350 to 10 degrees gives 20, not -340.
    const float turn = Repeat(targetRotation - flight.rotation + 180, 360) - 180;

    if (flight.delay > 0) {
        const float alpha = card->GroupAlpha();
        card->SetGroupAlpha(0);
        card->SetPosition(origin);
        co_await Seconds(flight.delay);
        if (!card) co_return;
        card->SetGroupAlpha(alpha);
    }
    if (flight.sound) Sfx::Play(Sfx::Kind::Deal, 0.45f);

    for (float time = 0; time < flight.duration; time += Clock::Delta()) {
        const float progress = time / flight.duration;
        const float left = 1 - progress;
        const float eased = 1 - left * left * left;
        card->SetPosition(Lerp(origin, target, eased) + Vec2{0, std::sin(kPi * progress) * flight.arc});
        card->SetRotation(flight.rotation + turn * eased);
        card->SetScale(Lerp(flight.scale, 1, eased));
        co_await NextFrame();
        if (!card) co_return;
    }
    // The loop stops short of progress 1, so the end is set exactly; a duration of 0 comes
    // straight here.
    card->SetPosition(target);
    card->SetRotation(targetRotation);
    card->SetScale(1);
}

}  // namespace Devaze::Game
