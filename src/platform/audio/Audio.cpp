/*
 * Hands sounds to the current output and notes when each voice will fall silent, so IsPlaying
 * never has to ask the output.
 */
#include "platform/audio/Audio.h"

#include <array>

#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"

namespace Devaze::Platform::Audio {
namespace {

AudioOutput* currentOutput = nullptr;
std::array<double, kVoices> busyUntil{};
const ProcessState forgetOnRestart([] { busyUntil = {}; });

}  // namespace

void SetOutput(AudioOutput* output) {
    currentOutput = output;
}

void Play(int voice, const ClipPtr& clip, float volume, float pitch) {
    // Pitch shortens the sound: a clip of 2 seconds at pitch 2 is busy for 1.
    busyUntil.at(voice) = Clock::Real() + clip->Seconds() / pitch;
    if (currentOutput) currentOutput->Play(voice, clip, volume, pitch);
}

bool IsPlaying(int voice) {
    return Clock::Real() < busyUntil.at(voice);
}

}  // namespace Devaze::Platform::Audio
