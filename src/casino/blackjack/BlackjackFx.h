#pragma once

#include "platform/core/Routine.h"
#include "ui/kit/CardUi.h"

/// How a blackjack card arrives and turns over. Points are on the stage, y downwards.
namespace Devaze::Game::BlackjackFx {

/// Where and how a flight starts: by default, from the mouth of the shoe.
struct Launch {
    Vec2 Origin{1140, 190};
    float ArcHeight = 90;
    float StartScale = 0.55f;
    float StartRotation = -22;

    static Launch FromHand(Vec2 hand) { return {hand, 45, 0.4f}; }
};

/// Puts the card at that progress, 0 to 1, of its flight.
void Pose(const CardUi::Card& card, const Launch& launch, Vec2 target, float progress);

// The owner stops these before it destroys the card.

/// The card is invisible until its flight starts, and gets its face only then: a deal paints one face at a time.
Routine FlyFromShoe(CardUi::Card card, std::string code, Launch launch, Vec2 target, float delay);
/// A card that shows its back turns to that face.
Routine Flip(CardUi::Card card, std::string code, float delay);

}  // namespace Devaze::Game::BlackjackFx
