#include "tools/bench/Report.h"

#include <fmt/core.h>

#include "platform/host/Window.h"
#include "support/ExpectedLog.h"
#include "tools/bench/FrameMeter.h"
#include "tools/bench/Hostile.h"
#include "tools/bench/LongPlay.h"
#include "tools/bench/StartUp.h"
#include "tools/bench/Usage.h"

namespace Devaze::Testing {
namespace {

/// Each scene is left running for this long, so that its animations are measured too.
constexpr double kLingerSeconds = 1;

void Present(Window& window) {
    Layer::Invalidate();
    window.RunFrame([] {});
}

double BlankWindowRss(Window& window) {
    Canvas canvas(0);
    FillBlankWindow(canvas);
    Present(window);
    return Usage::PeakRssMib();
}

void RunScenes(Window& window, FrameMeter& meter) {
    for (const Scene* scene : Scene::All()) {
        if (scene->Name().starts_with("art/") || scene->Name().starts_with("platform/")) continue;
        const LogWatch log([](const std::string&) {});  // judging the log is the tests' job
        const auto driver = scene->Run(meter.Setup());
        Present(window);
        driver->Wait(kLingerSeconds);
    }
}

}  // namespace

void PrintReport() {
    const StartTimes start = MeasureStarts();

    const SceneSetup screen;
    Window window("Pindorel", screen.width, screen.height);
    const double blankRss = BlankWindowRss(window);
    // Before the scenes, whose pictures would otherwise already be cached and swell the first reading.
    const HourFigures hour = PlayAnHour([&] { Present(window); });
    FrameMeter meter;
    RunScenes(window, meter);
    // The peak of the app's own screens, before the hostile texts swell it.
    const double peakRss = Usage::PeakRssMib();
    const double hostileMs = MeasureHostileWorstMs();

    fmt::print(R"({{"start_ms": {:.1f}, "blank_window_ms": {:.1f}, )", start.appMs, start.blankMs);
    fmt::print(R"("peak_rss_mib": {:.1f}, "blank_window_rss_mib": {:.1f}, )", peakRss, blankRss);
    fmt::print(R"("frame_cpu_p99_ms": {:.3f}, "frame_cpu_worst_ms": {:.1f}, )", meter.CpuP99Ms(), meter.CpuWorstMs());
    fmt::print(R"("hostile_frame_worst_ms": {:.1f}, )", hostileMs);
    fmt::print("\"draw_calls_max\": {}, \"rss_growth_percent\": {:.2f}, ", meter.DrawCallsMax(), hour.rssGrowthPercent);
    fmt::print("\"players_met\": {}}}\n", hour.playersMet);
}

}  // namespace Devaze::Testing
