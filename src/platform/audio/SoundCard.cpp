#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <future>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/audio/Audio.h"

namespace Devaze::Platform {
namespace {

namespace fs = std::filesystem;

/// Asked to open a card that is not there, ALSA fills stderr with complaints; so this looks first.
bool MayHaveSound() {
    if (std::getenv("ALSOFT_DRIVERS") || std::getenv("PULSE_SERVER")) return true;

    std::error_code ignored;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        for (const char* server : {"pipewire-0", "pulse/native"}) {
            if (fs::exists(fs::path(runtime) / server, ignored)) return true;
        }
    }
    return std::ranges::any_of(fs::directory_iterator("/dev/snd", ignored), [](const fs::directory_entry& device) {
        const std::string name = device.path().filename();
        return name.starts_with("pcm") && name.ends_with('p');
    });
}

/// Opening a card can take a good part of a second, so it happens beside the start-up. The first sound waits for it.
class SoundCard final : public AudioOutput {
public:
    SoundCard() : _opening(std::async(std::launch::async, [this] { Open(); })) {}

    ~SoundCard() override {
        _opening.wait();
        if (_context) {
            alDeleteSources(Audio::kVoices, _sources.data());
            alDeleteBuffers(Audio::kVoices, _buffers.data());
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(_context);
        }
        if (_device) alcCloseDevice(_device);
    }

    void Play(int voice, const ClipPtr& clip, float volume, float pitch) override {
        _opening.wait();
        if (!_context) return;

        const ALuint source = _sources.at(voice);
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, AL_NONE);
        alBufferData(_buffers[voice], AL_FORMAT_MONO_FLOAT32, clip->samples.data(),
                     static_cast<ALsizei>(clip->samples.size() * sizeof(float)), Clip::kRate);
        alSourcei(source, AL_BUFFER, static_cast<ALint>(_buffers[voice]));
        alSourcef(source, AL_GAIN, volume);
        alSourcef(source, AL_PITCH, pitch);
        alSourcePlay(source);
    }

private:
    void Open() {
        _device = alcOpenDevice(nullptr);
        _context = _device ? alcCreateContext(_device, nullptr) : nullptr;
        if (!_context) return;
        alcMakeContextCurrent(_context);
        alGenSources(Audio::kVoices, _sources.data());
        alGenBuffers(Audio::kVoices, _buffers.data());
    }

    ALCdevice* _device = nullptr;
    ALCcontext* _context = nullptr;
    std::array<ALuint, Audio::kVoices> _sources{};
    std::array<ALuint, Audio::kVoices> _buffers{};
    std::future<void> _opening;  // last, so that it starts when the rest is there
};

}  // namespace

std::unique_ptr<AudioOutput> Audio::OpenDevice() {
    if (!MayHaveSound()) return nullptr;
    setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
    return std::make_unique<SoundCard>();
}

}  // namespace Devaze::Platform
