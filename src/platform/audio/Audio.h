#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Devaze::Platform {

/// A sound: one channel of samples in -1..1.
struct Clip {
    static constexpr int kRate = 22050;

    std::string name;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / kRate; }
};

using ClipPtr = std::shared_ptr<const Clip>;

/// Where sounds go: the sound card, or a test's record of them.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Replaces what the voice was playing.
    virtual void Play(int voice, const ClipPtr& clip, float volume, float pitch) = 0;
};

namespace Audio {

inline constexpr int kVoices = 10;

/// The sound card; null when there is none.
std::unique_ptr<AudioOutput> OpenDevice();
/// Without an output, playing is silent and harmless.
void SetOutput(AudioOutput* output);

void Play(int voice, const ClipPtr& clip, float volume, float pitch);
/// Goes by the clip's length on the real-time clock, so it reads the same with and without an output.
bool IsPlaying(int voice);

}  // namespace Audio
}  // namespace Devaze::Platform
