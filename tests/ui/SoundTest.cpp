/*
 * Listens to the sound effects through an output that records each play instead of sounding it.
 * The tests look at which clip was sent, on which voice, and at what volume and pitch. Time moves
 * when a test advances it, which decides whether a voice is still busy. The last test writes
 * stored preferences directly, so odd values reach the code that reads them.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"
#include "ui/Prelude.h"
#include "ui/Settings.h"
#include "ui/sound/Sfx.h"

namespace Devaze::Game {
namespace {

struct SoundTest : testing::Test, AudioOutput {
    struct Played {
        int voice;
        ClipPtr clip;
        float volume;
        float pitch;
    };

    // As the app does: each clip is made the first time it plays.
    SoundTest() {
        Sfx::Enable();
        Audio::SetOutput(this);
    }
    // The output is the fixture itself, so it has to be withdrawn before the fixture is gone.
    ~SoundTest() override { Audio::SetOutput(nullptr); }

    void Play(int voice, const ClipPtr& clip, float volume, float pitch) override {
        played.push_back({voice, clip, volume, pitch});
    }

    ManualTime time;
    std::vector<Played> played;
};

TEST_F(SoundTest, EveryClipHasItsLengthAndIsHeard) {
    const std::map<std::string, double> seconds{
        {"card1", 0.12},   {"card2", 0.11}, {"card3", 0.13},  {"flip1", 0.09},  {"flip2", 0.09},   {"fold1", 0.2},
        {"fold2", 0.2},    {"clink4", 0.1}, {"clink5", 0.1},  {"clink6", 0.09}, {"stack11", 0.34}, {"stack12", 0.32},
        {"stack13", 0.38}, {"allin", 0.95}, {"knock1", 0.26}, {"knock2", 0.26}, {"click", 0.045},  {"pop", 0.1},
        {"tick", 0.06},    {"turn", 0.62},  {"win", 1.3},     {"lose", 0.75},   {"coins21", 1.15}, {"coins22", 1.15}};
    // Each of the 14 kinds plays 40 times, so that kinds with several clips, such as the three
    // cards, get round to all of them.
    for (int i = 0; i < 14 * 40; ++i) Sfx::Play(static_cast<Sfx::Kind>(i % 14));
    std::map<std::string, ClipPtr> heard;
    for (const Played& each : played) heard[each.clip->name] = each.clip;

    ASSERT_EQ(heard.size(), seconds.size());
    // 0.12 s * 22050 samples a second = 2646.
    EXPECT_EQ(heard.at("card1")->samples.size(), 2646u);
    for (const auto& [name, clip] : heard) {
        EXPECT_NEAR(Count(clip->samples), RoundToInt(seconds.at(name) * Clip::kRate), 1) << name;
        EXPECT_GT(std::ranges::max(clip->samples), 0.05) << name;
    }
}

TEST_F(SoundTest, IdleVoicesGoFirstAndThenTheOneUnderTheCursor) {
    // Ten plays fill ten voices, and voice 4 gets the short click of 0.045 s. After 0.1 s it alone
    // is idle, so it is taken first; the next two sounds cut off voices 5 and 6, which follow it.
    for (int i = 0; i < 10; ++i) Sfx::Play(i == 4 ? Sfx::Kind::Click : Sfx::Kind::Win);
    time.Advance(0.1);
    for (int i = 0; i < 3; ++i) Sfx::Play(Sfx::Kind::Win, 0.8f, 0.3f);

    EXPECT_THAT((std::array{played[10].voice, played[11].voice, played[12].voice}), testing::ElementsAre(4, 5, 6));
    EXPECT_EQ(played.back().volume, 0.4f);
    // A pitch of 0.3 is raised to 0.5.
    EXPECT_EQ(played.back().pitch, 0.5f);
}

TEST_F(SoundTest, StoredSettingsAreReadWithCare) {
    Prefs().SetInt("sfx_on", 0);
    Sfx::Play(Sfx::Kind::Win);
    EXPECT_TRUE(played.empty());

    // The level is held to 3, and choosing one also turns the sound back on.
    Settings::SetSoundLevel(7);
    EXPECT_EQ(Prefs().GetInt("sfx_level"), 3);
    EXPECT_EQ(Prefs().GetInt("sfx_on"), 1);

    // None of these values is one the settings expect. A 2 doesn't count as on, a speed of 5 gives
    // the factor 2.2, and a text size of -1 gives the scale 1.
    Prefs().SetInt("vib_on", 2);
    Prefs().SetInt("game_speed", 5);
    Prefs().SetInt("text_size", -1);
    EXPECT_FALSE(Settings::Vibration());
    EXPECT_EQ(Settings::SpeedFactor(), 2.2f);
    EXPECT_EQ(Settings::TextScale(), 1);
}

}  // namespace
}  // namespace Devaze::Game
