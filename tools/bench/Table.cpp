#include <benchmark/benchmark.h>

#include "support/app/TableRig.h"
#include "tools/bench/FrameMeter.h"

namespace Devaze::Testing {
namespace {

using namespace SampleTables;

/// The server pushes a state every second, changed or not.
constexpr int kFramesPerState = 60;
constexpr int kStatesPerStage = 4;

/// One iteration is a hand at nine seats: the deal, the player's turn, and a showdown with its coins.
class NineSeatHands {
public:
    NineSeatHands() {
        const SceneSetup measured = Meter.Setup();
        _rig.Table();
        _rig.Sounds.Played.reserve(1000);
        _rig.AfterFrame = measured.afterFrame;
        _rig.BeforeFrame = [this, begin = measured.beforeFrame] {
            begin();
            if (_due) _rig.Show(*std::exchange(_due, nullptr));
        };
    }

    /// Returns how many frames allocated between two states.
    int PlayHand() {
        int allocating = 0;
        _rig.Sounds.Played.clear();
        for (const Net::TableViewDto& stage : _stages) {
            for (int repeat = 0; repeat < kStatesPerStage; ++repeat) allocating += PlayState(stage);
        }
        return allocating;
    }

    FrameMeter Meter;

private:
    int PlayState(const Net::TableViewDto& view) {
        _due = &view;
        _rig.Step();
        const int before = Meter.AllocatingFrames();
        for (int frame = 1; frame < kFramesPerState; ++frame) _rig.Step();
        return Meter.AllocatingFrames() - before;
    }

    TableRig _rig;
    const std::array<Net::TableViewDto, 3> _stages{Preflop(9), MyTurn(Flop(9)), Showdown(9)};
    /// Taken in by the next frame, so that its cost counts.
    const Net::TableViewDto* _due = nullptr;
};

void NineSeatTable(benchmark::State& state) {
    NineSeatHands table;
    // These paint the pictures and let the pools grow. Coins come in random sizes, so it takes a few to see them all.
    for (int hand = 0; hand < 10; ++hand) table.PlayHand();
    table.Meter.Clear();

    int allocating = 0;
    for ([[maybe_unused]] auto turn : state) allocating += table.PlayHand();
    state.counters["frame_cpu_p99_ms"] = table.Meter.CpuP99Ms();
    state.counters["draw_calls_max"] = table.Meter.DrawCallsMax();
    state.counters["allocating_frames"] = allocating;
}
BENCHMARK(NineSeatTable)->Iterations(20);

}  // namespace
}  // namespace Devaze::Testing
