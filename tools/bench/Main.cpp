/*
 * Picks one of three jobs from the command line: drawing a single first frame as a timed child
 * process, printing the JSON report, or running the registered benchmarks.
 */
#include <CLI/CLI.hpp>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "tools/bench/Report.h"
#include "tools/bench/StartUp.h"

using namespace Devaze::Testing;

int main(int argc, char** argv) try {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);

    bool json = false;
    std::string firstFrame;
    CLI::App options("Times the heaviest painters and the poker table's frames. Takes the --benchmark_ options too.");
    // Options unknown to CLI11 pass through here. In a benchmark run benchmark::Initialize takes
    // out its own, and any left over end the run with a failure.
    options.allow_extras();
    options.add_flag("--json", json, "Instead, measure start-up, memory and the frames of every screen");
    options.add_option(kFirstFrameOption, firstFrame)->group("");
    CLI11_PARSE(options, argc, argv);

    if (!firstFrame.empty()) DrawFirstFrame(firstFrame);
    if (json) {
        PrintReport();
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "pindorel-bench: {}\n", failure.what());
    return EXIT_FAILURE;
}
