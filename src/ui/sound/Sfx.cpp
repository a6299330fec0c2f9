/*
 * Chooses, makes and plays sound effects. Enable fills a table with recipes and empty clip slots,
 * and an empty table means sound is not enabled yet. Play picks a variant at random, makes its
 * clip if the slot is empty, and sends it to a voice; Init fills the remaining slots ahead of
 * time. Clips stay in the table, so each recipe runs at most once per slot.
 */
#include "ui/sound/Sfx.h"

#include <functional>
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
    std::vector<std::function<ClipPtr()>> recipes;
    /// By recipe; each is made the first time it is played.
    std::vector<ClipPtr> variants;
};

std::map<Kind, Effect> effects;
int nextVoice = 0;
// The hook puts back only the voice cursor; the clips already made are kept.
const ProcessState forgetOnRestart([] { nextVoice = 0; });

/// The first idle voice from the cursor on; when all are playing, the one under the cursor.
int NextVoice() {
    int voice = nextVoice;
    // Takes at most one full round. With four voices, all busy, and the cursor at 2, it passes 2,
    // 3, 0 and 1, returns 2 and leaves the cursor at 3, so the next call takes over a different
    // voice.
    for (int i = 0; i < Audio::kVoices && Audio::IsPlaying(voice); ++i) voice = (voice + 1) % Audio::kVoices;
    nextVoice = (voice + 1) % Audio::kVoices;
    return voice;
}

}  // namespace

void Enable() {
    // A second call must not rebuild the table, which would throw away the clips made so far.
    if (!effects.empty()) return;
    const auto effect = [](float jitter, std::vector<std::function<ClipPtr()>> recipes) {
        // Read before the move, which empties the list; otherwise there would be no slots for the
        // clips.
        const size_t count = recipes.size();
        return Effect{jitter, std::move(recipes), std::vector<ClipPtr>(count)};
    };
    // Every Kind needs an entry here, since Play looks it up with at, which throws for a missing
    // key.
    effects = {
        {Kind::Deal, effect(0.07f, {[] { return Card(0.12f, 1, 0.55f); }, [] { return Card(0.11f, 2, 0.5f); },
                                    [] { return Card(0.13f, 3, 0.6f); }})},
        {Kind::Flip, effect(0.06f, {[] { return Flip(1); }, [] { return Flip(2); }})},
        {Kind::Fold, effect(0.06f, {[] { return Fold(1); }, [] { return Fold(2); }})},
        {Kind::Chip,
         effect(0.05f, {[] { return Clink(2300, 0.1f, 4, 0.55f); }, [] { return Clink(2050, 0.1f, 5, 0.55f); },
                        [] { return Clink(2600, 0.09f, 6, 0.5f); }})},
        {Kind::Bet, effect(0.04f, {[] { return Stack(5, 0.22f, 11); }, [] { return Stack(4, 0.2f, 12); },
                                   [] { return Stack(6, 0.26f, 13); }})},
        {Kind::AllIn, effect(0.02f, {AllIn})},
        {Kind::Check, effect(0.04f, {[] { return Knock(1); }, [] { return Knock(2); }})},
        {Kind::Click, effect(0.03f, {Click})},
        {Kind::Pop, effect(0.05f, {Pop})},
        {Kind::Tick, effect(0, {Tick})},
        {Kind::Turn, effect(0, {Turn})},
        {Kind::Win, effect(0, {Win})},
        {Kind::Lose, effect(0, {Lose})},
        {Kind::Coins, effect(0.03f, {[] { return Coins(21); }, [] { return Coins(22); }})},
    };
}

void Init() {
    Enable();
    for (auto& [kind, effect] : effects) {
        for (size_t i = 0; i < effect.recipes.size(); ++i) {
            if (!effect.variants[i]) effect.variants[i] = effect.recipes[i]();
        }
    }
}

void Play(Kind kind, float volume, float pitch) {
    if (effects.empty() || !Settings::Sound()) return;
    auto& [jitter, recipes, variants] = effects.at(kind);
    // At pitch 1 a jitter of 0.07 gives 0.93 to 1.07. The floor of 0.5 applies after the caller's
    // pitch is multiplied in.
    const float detuned = std::max(0.5f, (1 + Random::Range(-jitter, jitter)) * pitch);
    const int chosen = Random::Int(0, Count(recipes));
    // A reference into the table, so the clip made on the next line is kept for later plays.
    ClipPtr& clip = variants[chosen];
    if (!clip) clip = recipes[chosen]();
    Audio::Play(NextVoice(), clip, volume * Settings::SoundVolume(), detuned);
}

}  // namespace Devaze::Game::Sfx
