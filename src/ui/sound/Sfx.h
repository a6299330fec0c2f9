#pragma once

/// The sound effects of every screen. They are synthesised; the app ships no sound files.
namespace Devaze::Game::Sfx {

enum class Kind { Deal, Chip, Turn, Win, Bet, AllIn, Check, Fold, Flip, Tick, Lose, Coins, Click, Pop };

/// Lets the sounds play. Each clip is synthesised the first time it plays, which keeps the work out of the start.
void Enable();
/// Enables the sounds and makes every clip at once, once per process.
void Init();

/// Plays one of the kind's variants, slightly detuned, at the player's sound level. Silent before `Enable`.
void Play(Kind kind, float volume = 1, float pitch = 1);

}  // namespace Devaze::Game::Sfx
