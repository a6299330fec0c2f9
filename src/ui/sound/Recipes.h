#pragma once

#include "platform/audio/Audio.h"
#include "ui/Prelude.h"

/// How each clip is made. The noise is seeded, so every device makes the same sound. Lengths are in seconds.
namespace Devaze::Game::Sfx {

/// A card slides over the felt and lands.
ClipPtr Card(float length, int seed, float gain);
ClipPtr Flip(int seed);
ClipPtr Fold(int seed);
/// One chip on another.
ClipPtr Clink(float frequency, float length, int seed, float gain);
/// Several chips within `span` seconds.
ClipPtr Stack(int count, float span, int seed);
ClipPtr AllIn();
/// Two knocks on the table.
ClipPtr Knock(int seed);
ClipPtr Click();
ClipPtr Pop();
ClipPtr Tick();
ClipPtr Turn();
ClipPtr Win();
ClipPtr Lose();
ClipPtr Coins(int seed);

}  // namespace Devaze::Game::Sfx
