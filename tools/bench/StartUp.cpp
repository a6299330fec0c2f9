/*
 * Times how long a fresh process takes to draw its first frame, for the full app and for a nearly
 * blank window. The parent starts its own binary again and blocks on a pipe; the child runs frames
 * until one is drawn, writes a byte to its standard output and exits at once. The median of
 * several such starts is the result.
 */
#include "tools/bench/StartUp.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppRoot.h"
#include "platform/host/Host.h"
#include "platform/widgets/Canvas.h"
#include "support/TempFolder.h"

namespace Devaze::Testing {
namespace {

using namespace Platform;

constexpr int kStarts = 9;

/// The child writes one byte when its frame is drawn, so the time it takes to exit is not counted.
double TimeOneStart(const char* what) {
    const TempFolder data;
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);

    int ends[2];
    if (pipe(ends) != 0) throw Error("Cannot make a pipe");
    const ScopeExit closeReading([&] { close(ends[0]); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit freeActions([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const char* arguments[]{"pindorel-bench", kFirstFrameOption, what, nullptr};

    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    const int refusal =
        posix_spawn(&child, "/proc/self/exe", &actions, nullptr, const_cast<char**>(arguments), environ);
    // The parent must let go of its writing end before it reads; otherwise a child that dies
    // without a byte would never cause an end of file, and the read would block for good.
    close(ends[1]);
    char byte = 0;
    const bool drew = refusal == 0 && read(ends[0], &byte, 1) == 1;
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;

    if (refusal == 0) waitpid(child, nullptr, 0);
    if (!drew) throw Error(std::string("No first frame from: ") + what);
    return elapsed.count();
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // Of nine sorted values this is the one at index 4, so a few slow outliers don't move it. The
    // list must not be empty.
    return values[values.size() / 2];
}

}  // namespace

StartTimes MeasureStarts() {
    std::vector<double> app;
    std::vector<double> blank;
    for (int i = 0; i < kStarts; ++i) {
        blank.push_back(TimeOneStart("blank"));
        app.push_back(TimeOneStart("app"));
    }
    return {Median(app), Median(blank)};
}

void DrawFirstFrame(const std::string& what) {
    Host host;
    std::optional<Game::AppRoot> app;
    std::optional<Canvas> blank;
    if (what == "app") {
        app.emplace();
    } else {
        FillBlankWindow(blank.emplace(0));
    }
    while (host.FramesDrawn() == 0 && host.RunFrame()) {
    }
    // _exit skips destructors and exit handlers. A run that ended before a frame was drawn writes
    // nothing, so the parent's read returns 0 and it throws.
    _exit(host.FramesDrawn() > 0 && write(STDOUT_FILENO, "!", 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}

void FillBlankWindow(Node& canvas) {
    canvas.Add<Image>("Sprite").SetSprite(Texture::Make(Bitmap(64, 64, {40, 80, 200, 255})));
    canvas.Add<Label>("Label").SetFontSize(36).SetText("Pindorel");
}

}  // namespace Devaze::Testing
