/*
 * Checks the voices' timing on a manual clock, and the sound itself by having OpenAL Soft write
 * its output to a WAV file. The clips hold one constant level, so volume can be read from the
 * recording as height and pitch as length.
 */
#include "platform/audio/Audio.h"

#include <algorithm>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Files.h"
#include "support/TempFolder.h"

namespace Devaze::Platform {
namespace {

ClipPtr Steady(float level, double seconds) {
    return std::make_shared<Clip>("steady", std::vector<float>(static_cast<size_t>(Clip::kRate * seconds), level));
}

/// The samples of a WAV file of floats, as far as it has been written.
std::vector<float> Recorded(const std::string& path) {
    const std::string file = Files::Read(path).value_or("");
    const size_t chunk = file.find("data");
    // The tag is followed by four bytes of size and then the samples, so 12 bytes are the least
    // that hold one.
    if (chunk == std::string::npos || file.size() < chunk + 12) return {};
    std::vector<float> samples((file.size() - chunk - 8) / sizeof(float));
    std::memcpy(samples.data(), &file[chunk + 8], samples.size() * sizeof(float));
    return samples;
}

TEST(AudioTest, AVoiceIsBusyForTheClipsLengthAtItsPitchEvenInSilence) {
    ManualTime time;
    Audio::Play(0, Steady(0, 1), 1, 1);
    Audio::Play(1, Steady(0, 1), 1, 2);
    // At pitch 2 the one-second clip lasts half a second, so it is over by now.
    time.Advance(0.6);
    EXPECT_TRUE(Audio::IsPlaying(0));
    EXPECT_FALSE(Audio::IsPlaying(1));
    EXPECT_FALSE(Audio::IsPlaying(2));
}

TEST(AudioTest, TheCardPlaysWithVolumeAndPitchAndAVoiceReplacesItsSound) {
    const Testing::TempFolder folder;
    Files::WriteAtomically(
        folder / "card.conf",
        "channels=mono\nsample-type=float32\nfrequency=22050\nrt-prio=0\n[wave]\nfile=" + folder / "out.wav" + "\n");
    // Both variables must be set before the device is opened.
    setenv("ALSOFT_CONF", (folder / "card.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    const auto card = Audio::OpenDevice();
    ASSERT_NE(card, nullptr);
    // If the next sound did not replace this one, the recording would stay at -0.1 for a minute
    // and never fall silent.
    card->Play(9, Steady(-0.1f, 60), 1, 1);
    card->Play(9, Steady(0.8f, 0.4), 0.5f, 2);

    const auto isLoud = [](float sample) { return sample > 0.2f; };
    const auto hasEnded = [&](const std::vector<float>& heard) {
        // The first condition is false for an empty recording, which keeps back() from being
        // called on it.
        return std::ranges::any_of(heard, isLoud) && std::abs(heard.back()) < 0.01f;
    };
    std::vector<float> heard;
    for (int poll = 0; poll < 1000 && !hasEnded(heard); ++poll) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        heard = Recorded(folder / "out.wav");
    }
    ASSERT_TRUE(hasEnded(heard));
    EXPECT_NEAR(std::ranges::max(heard), 0.4, 0.06);
    // The 0.4 seconds last 0.2 at pitch 2.
    EXPECT_NEAR(std::ranges::count_if(heard, isLoud), Clip::kRate * 0.2, 200);
}

}  // namespace
}  // namespace Devaze::Platform
