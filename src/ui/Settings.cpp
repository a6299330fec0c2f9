/*
 * Reads and writes the player's preferences, clamping steps and levels both ways, so an odd stored
 * number can't reach the tables indexed by them. The sound level also keeps the older on/off flag
 * in step.
 */
#include "ui/Settings.h"

#include "platform/core/Prefs.h"
#include "ui/Prelude.h"

namespace Devaze::Game::Settings {
namespace {

constexpr const char* kLevelKey = "sfx_level";
constexpr int kUsualLevel = 2;
constexpr int kLoudestLevel = 3;
/// What older versions stored in place of a level.
constexpr Flag kSoundOn{"sfx_on", true};

void Store(const char* key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

}  // namespace

bool Flag::operator()() const {
    return Prefs().GetInt(key, byDefault) == 1;
}

void Flag::Set(bool on) const {
    Store(key, on);
}

int Step::operator()() const {
    return Clamp(Prefs().GetInt(key), 0, 2);
}

void Step::Set(int step) const {
    Store(key, Clamp(step, 0, 2));
}

int SoundLevel() {
    // Until a level is stored, the old flag decides: on gives 2, off gives 0.
    return Clamp(Prefs().GetInt(kLevelKey, kSoundOn() ? kUsualLevel : 0), 0, kLoudestLevel);
}

void SetSoundLevel(int level) {
    Prefs().SetInt(kLevelKey, Clamp(level, 0, kLoudestLevel));
    // This also saves the level set above, since `Store` saves after writing.
    kSoundOn.Set(level > 0);
}

bool Sound() {
    return SoundLevel() > 0;
}

float SoundVolume() {
    return std::array{0.f, 0.25f, 0.5f, 1.f}[SoundLevel()];
}

float SpeedFactor() {
    // Step 1 gives 1.5, so an animation of 0.3 seconds takes 0.2.
    return std::array{1.f, 1.5f, 2.2f}[GameSpeed()];
}

float TextScale() {
    return std::array{1.f, 1.12f, 1.25f}[TextSize()];
}

}  // namespace Devaze::Game::Settings
