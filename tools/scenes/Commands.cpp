/*
 * Runs scenes in three ways: live in a window, into PNG and text files, or without a picture to
 * count draw calls. The last two go through VisitEach, which takes one scene after another, turns
 * exceptions and reported log lines into failures, and carries on. Each passes it a visitor that
 * runs the scene and returns a note to print.
 */
#include "tools/scenes/Commands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "platform/core/Text.h"
#include "platform/gfx/Screen.h"
#include "platform/host/Frame.h"
#include "platform/host/Offscreen.h"
#include "platform/host/Window.h"
#include "support/ExpectedLog.h"

namespace Devaze::Testing {
namespace {

constexpr int kMostDrawCalls = 100;
/// On the way to a checked scene, one frame in this many is drawn.
constexpr int kFramesPerDraw = 20;
constexpr double kLongestShownFrame = 0.25;

/// `visit` returns a note for the scene's line of output.
bool VisitEach(std::span<const Scene* const> scenes, const std::function<std::string(const Scene&)>& visit) {
    int failures = 0;
    for (const Scene* scene : scenes) {
        bool failed = false;
        // Only sets a flag, so a scene with several problems counts once in the total, and a
        // logged problem doesn't stop the scene.
        const auto fail = [&](const std::string& problem) {
            fmt::print(stderr, "FAILED {}: {}\n", scene->Name(), problem);
            failed = true;
        };
        // The name comes first, so that a crash shows whose it was.
        fmt::print("{}\n", scene->Name());
        std::fflush(stdout);
        try {
            const LogWatch log(fail);
            fmt::print("    {}\n", visit(*scene));
        } catch (const std::exception& failure) {
            fail(failure.what());
        }
        failures += failed;
    }
    if (failures > 0) fmt::print(stderr, "{} of {} scenes failed\n", failures, scenes.size());
    return failures == 0;
}

void WriteTexts(const std::string& path, const std::vector<std::string>& texts) {
    std::ofstream file(path);
    for (const std::string& text : texts) file << Text::Replace(text, "\n", " ") << '\n';
    // The flush brings out write errors that would otherwise stay in the buffer until the
    // destructor, which can't report them.
    if (!file.flush()) throw Error("Cannot write " + path);
}

}  // namespace

void ShowScene(const Scene& scene, SceneSetup setup) {
    using Stopwatch = std::chrono::steady_clock;
    Window window(scene.Name(), setup.width, setup.height);
    // The window may not get the size it was asked for, so the scene is laid out for the size the
    // screen really has.
    setup.width = Screen::Width();
    setup.height = Screen::Height();
    const auto driver = scene.Run(setup);

    auto last = Stopwatch::now();
    const auto step = [&] {
        const auto now = Stopwatch::now();
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        // A frame that took 2 seconds moves the scene on by only 0.25, so animations don't leap
        // after a stall.
        driver->Step(std::min(elapsed.count(), kLongestShownFrame));
    };
    while (window.RunFrame(step)) {
    }
}

bool ShootScenes(std::span<const Scene* const> scenes, const SceneSetup& setup, const std::string& folder) {
    Offscreen offscreen;
    return VisitEach(scenes, [&](const Scene& scene) {
        const auto driver = scene.Run(setup);
        const std::string path = folder + "/" + scene.Name();
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        offscreen.Capture().SavePng(path + ".png");
        WriteTexts(path + ".txt", driver->VisibleTexts());
        return path + ".png";
    });
}

bool CheckScenes(std::span<const Scene* const> scenes, SceneSetup setup) {
    return VisitEach(scenes, [&](const Scene& scene) {
        DrawList list;
        int mostCalls = 0;
        const auto draw = [&] {
            Frame::Draw(list);
            mostCalls = std::max(mostCalls, list.DrawCalls());
        };
        // Set anew for each scene, since the hook refers to this visit's locals, which are gone
        // when the visit returns.
        setup.afterFrame = [&] {
            if (Clock::FrameCount() % kFramesPerDraw == 0) draw();
        };
        const auto driver = scene.Run(setup);
        // The final state is drawn whatever its frame number, which may not be a multiple of 20.
        draw();

        const std::string note = fmt::format("{} draw calls", mostCalls);
        if (mostCalls > kMostDrawCalls && !scene.Name().starts_with("art/")) throw Error(note);
        return note;
    });
}

}  // namespace Devaze::Testing
