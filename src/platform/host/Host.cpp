/*
 * Owns the window, device and sound output for as long as the app runs, and connects them to the
 * global preferences, audio and clipboard. Main hands a Host to the program, whose loop goes
 * through RunFrame to the window. When the window reports a quit, Quit tells the app and gives its
 * last requests time before the loop ends.
 */
#include "platform/host/Host.h"

#include <cstdio>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Files.h"
#include "platform/core/Prefs.h"
#include "platform/core/Scheduler.h"
#include "platform/host/DesktopDevice.h"
#include "platform/host/Frame.h"
#include "platform/host/Window.h"
#include "platform/widgets/Widgets.h"

namespace Devaze::Platform {
namespace {

constexpr const char* kTitle = "Pindorel";

/// Requests made on quitting get this many polls, this far apart, to leave the machine.
constexpr int kFarewellPolls = 20;
constexpr std::chrono::milliseconds kFarewellPollGap(10);

}  // namespace

// Members are built in this order and destroyed in reverse, so a missing display throws before the
// device or the sound is set up.
struct Host::Parts {
    Window window{kTitle};
    DesktopDevice device{Files::DataFolder() + "/notices"};
    std::unique_ptr<AudioOutput> sound = Audio::OpenDevice();
};

int Host::Main(int argc, char** argv, const std::function<void(Host&)>& program) {
    try {
        Host host({argv + std::min(argc, 1), argv + argc});
        program(host);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s: %s\n", kTitle, failure.what());
        return EXIT_FAILURE;
    }
}

Host::Host(std::vector<std::string> arguments) : _parts(std::make_unique<Parts>()) {
    _parts->device.Facts.arguments = std::move(arguments);
    Prefs() = PrefStore(Files::DataFolder() + "/preferences");
    Audio::SetOutput(_parts->sound.get());
    Widgets::SetClipboard({[] { return Device::Current().Clipboard(); },
                           [](const std::string& text) { Device::Current().SetClipboard(text); }});
}

Host::~Host() {
    // Audio holds a raw pointer into _parts, which is freed only after this body, so it must be
    // cleared first.
    Audio::SetOutput(nullptr);
    Prefs().Save();
}

bool Host::RunFrame() {
    if (_hasQuit) return false;
    if (!_parts->window.RunFrame(Frame::Step)) Quit();
    if (_parts->window.IsPaused()) Prefs().Save();
    return !_hasQuit;
}

void Host::Run() {
    while (RunFrame()) {
    }
}

int Host::FramesDrawn() const {
    return _parts->window.FramesDrawn();
}

void Host::Quit() {
    _hasQuit = true;
    _parts->window.Hide();
    Lifecycle::Quitting().Raise();
    // Saved after the event, so that what its handlers change in the preferences is kept.
    Prefs().Save();
    // No more frames come to run the scheduler, so it is driven here, for at least 20 * 10 = 200
    // ms.
    for (int poll = 0; poll < kFarewellPolls; ++poll) {
        Scheduler::RunDue();
        std::this_thread::sleep_for(kFarewellPollGap);
    }
}

}  // namespace Devaze::Platform
