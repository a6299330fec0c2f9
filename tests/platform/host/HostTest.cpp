/*
 * Runs a real host on an off-screen video driver and feeds it SDL events, signals and manual time.
 * Events wait in SDL's queue until the next frame, which turns them into input or lifecycle
 * changes that the tests then read. Preferences land in a temporary folder, so saving can be
 * checked on disk.
 */
#include "platform/host/Host.h"

#include <csignal>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scheduler.h"
#include "platform/gfx/Layer.h"
#include "platform/gfx/Screen.h"
#include "platform/host/Frame.h"
#include "platform/widgets/Input.h"
#include "support/TempFolder.h"

namespace Devaze::Platform {
namespace {

using testing::ElementsAre;

// SDL copies the event into its queue, so the address of this by-value parameter need not outlive
// the call.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

void PushWindowEvent(Uint8 kind) {
    Push({.window = {.type = SDL_WINDOWEVENT, .event = kind}});
}

class HostTest : public testing::Test {
protected:
    // Both variables must be set before the host is built, as it starts SDL and opens its
    // preferences. The first frame is run here, so the tests start with one frame already drawn.
    HostTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
        host.emplace();
        host->RunFrame();
    }
    // The screen size is shared state that outlives the host, so it is set again for whatever runs
    // next in this process.
    ~HostTest() override { Screen::Set(1920, 1080); }

    // Opens the file afresh, so it sees what was saved and not what the live preferences merely
    // hold in memory.
    int Stored(std::string_view key) const { return PrefStore(folder / "pindorel/preferences").GetInt(key); }

    // Declared before the host, so the folder and the clock are still there while the host is
    // destroyed.
    Testing::TempFolder folder;
    ManualTime time;
    std::optional<Host> host;
};

TEST_F(HostTest, DrawsOnlyFramesThatChangedAndNoFasterThanSixtyASecond) {
    const auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 14; ++frame) host->RunFrame();
    // Fourteen frames at sixty a second take about 233 ms of real time; 200 leaves room for the
    // first one not having to wait.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(host->FramesDrawn(), 1);

    // One draw from the fixture, one for the invalidated layer and one for the exposed window make
    // three.
    Layer::Invalidate();
    host->RunFrame();
    PushWindowEvent(SDL_WINDOWEVENT_EXPOSED);
    host->RunFrame();
    EXPECT_EQ(host->FramesDrawn(), 3);
}

TEST_F(HostTest, FeedsThePointerFromTheBottomLeftAndEscapeAsOneBack) {
    // SDL counts y down from the top. In a window 720 high, the centre of pixel row 19 is 720 - 19
    // - 0.5 = 700.5 from the bottom, and the centre of column 10 is 10.5.
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 10, .y = 19}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    host->RunFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(10.5, 700.5));
    EXPECT_TRUE(Input::KeyPressed(Key::Back));

    // Near misses: another button, a key held down and a C without Ctrl must do nothing, while the
    // right Ctrl counts as well as the left.
    Push({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT}});
    Push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_c}}});
    Push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_RCTRL}}});
    host->RunFrame();
    EXPECT_FALSE(Input::PointerReleased());
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
    EXPECT_FALSE(Input::KeyPressed(Key::Copy));
    EXPECT_TRUE(Input::KeyPressed(Key::Paste));
}

TEST_F(HostTest, MinimisedItSavesKeepsTimersRunningAndSkipsTheTimeAway) {
    std::vector<std::string> heard;
    Subscriptions listening;
    listening +=
        Lifecycle::FocusChanged().Subscribe([&](bool focused) { heard.emplace_back(focused ? "focus" : "blur"); });
    listening += Lifecycle::PauseChanged().Subscribe([&](bool paused) {
        heard.emplace_back(paused ? "pause" : "resume");
        Prefs().SetInt("paused", paused);
    });
    listening += Frame::Ticked().Subscribe([&] { heard.emplace_back("tick"); });
    listening += Scheduler::After(60, [&] { heard.emplace_back("timer"); });

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    host->RunFrame();
    // The listener stores the value during the pause, so finding it on disk shows that the save
    // comes after the listeners have run.
    EXPECT_EQ(Stored("paused"), 1);
    // The timer of 60 seconds fires in a minimised frame, yet no tick is heard until the window is
    // restored, and the 100 seconds do not show up in the delta.
    time.Advance(100);
    host->RunFrame();
    PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    host->RunFrame();
    EXPECT_THAT(heard, ElementsAre("blur", "pause", "timer", "resume", "focus", "tick"));
    EXPECT_EQ(Clock::UnscaledDelta(), 0);
}

TEST_F(HostTest, ASignalQuitsOnceAndSavesWhatTheListenersStored) {
    const Subscription listening =
        Lifecycle::Quitting().Subscribe([] { Prefs().SetInt("quits", Prefs().GetInt("quits") + 1); });
    // Raised before the loop starts, so the host must remember the signal for Run to return. The
    // extra frame afterwards must not announce quitting a second time.
    std::raise(SIGTERM);
    host->Run();
    EXPECT_FALSE(host->RunFrame());
    EXPECT_EQ(Stored("quits"), 1);
}

TEST(HostTestStart, WithoutADisplayItSaysSoInOneLineAndFails) {
    // Earlier tests may have left the off-screen driver set in this process, and with it the host
    // would start.
    for (const char* variable : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(variable);
    testing::internal::CaptureStderr();
    const int status = Host::Main(0, nullptr, [](Host&) { ADD_FAILURE(); });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("Pindorel: Não há tela[^\n]*\n"));
    EXPECT_NE(status, 0);
}

}  // namespace
}  // namespace Devaze::Platform
