#include "ui/sound/Sfx.h"

#include <map>

#include "platform/core/ProcessState.h"
#include "platform/core/Random.h"
#include "ui/Settings.h"
#include "ui/sound/Recipes.h"

namespace Devaze::Game::Sfx {
namespace {

struct Effect {
    /// The pitch varies by up to this share either way.
    float jitter = 0;
    std::vector<ClipPtr> variants;
};

std::map<Kind, Effect> effects;
int nextVoice = 0;
const ProcessState forgetOnRestart([] { nextVoice = 0; });

/// The first idle voice from the cursor on; when all are playing, the one under the cursor.
int NextVoice() {
    int voice = nextVoice;
    for (int i = 0; i < Audio::kVoices && Audio::IsPlaying(voice); ++i) voice = (voice + 1) % Audio::kVoices;
    nextVoice = (voice + 1) % Audio::kVoices;
    return voice;
}

}  // namespace

void Init() {
    if (!effects.empty()) return;
    effects = {
        {Kind::Deal, {0.07f, {Card(0.12f, 1, 0.55f), Card(0.11f, 2, 0.5f), Card(0.13f, 3, 0.6f)}}},
        {Kind::Flip, {0.06f, {Flip(1), Flip(2)}}},
        {Kind::Fold, {0.06f, {Fold(1), Fold(2)}}},
        {Kind::Chip, {0.05f, {Clink(2300, 0.1f, 4, 0.55f), Clink(2050, 0.1f, 5, 0.55f), Clink(2600, 0.09f, 6, 0.5f)}}},
        {Kind::Bet, {0.04f, {Stack(5, 0.22f, 11), Stack(4, 0.2f, 12), Stack(6, 0.26f, 13)}}},
        {Kind::AllIn, {0.02f, {AllIn()}}},
        {Kind::Check, {0.04f, {Knock(1), Knock(2)}}},
        {Kind::Click, {0.03f, {Click()}}},
        {Kind::Pop, {0.05f, {Pop()}}},
        {Kind::Tick, {0, {Tick()}}},
        {Kind::Turn, {0, {Turn()}}},
        {Kind::Win, {0, {Win()}}},
        {Kind::Lose, {0, {Lose()}}},
        {Kind::Coins, {0.03f, {Coins(21), Coins(22)}}},
    };
}

void Play(Kind kind, float volume, float pitch) {
    if (effects.empty() || !Settings::Sound()) return;
    const auto& [jitter, variants] = effects.at(kind);
    const float detuned = std::max(0.5f, (1 + Random::Range(-jitter, jitter)) * pitch);
    const ClipPtr& clip = variants[Random::Int(0, Count(variants))];
    Audio::Play(NextVoice(), clip, volume * Settings::SoundVolume(), detuned);
}

}  // namespace Devaze::Game::Sfx
