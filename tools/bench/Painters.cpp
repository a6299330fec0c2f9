/*
 * Times the card, table, backdrop and avatar painters and the start of the sound effects, each as
 * its own benchmark. One template runs the paintings, taking the painter as a captured lambda,
 * while the sound benchmark has a loop of its own.
 */
#include <benchmark/benchmark.h>

#include "ui/art/AvatarArt.h"
#include "ui/art/CardBack.h"
#include "ui/art/CardFaces.h"
#include "ui/art/CasinoFelts.h"
#include "ui/art/EventArt.h"
#include "ui/art/LuxArt.h"
#include "ui/art/PokerRoom.h"
#include "ui/sound/Sfx.h"

// The heaviest painters, at the sizes the app asks for.

namespace Devaze::Game {
namespace {

using namespace ProcTex;

template <class Painter>
void Paint(benchmark::State& state, Painter painter) {
    for ([[maybe_unused]] auto turn : state) benchmark::DoNotOptimize(painter());
}

BENCHMARK_CAPTURE(Paint, Backdrop, [] { return LuxBackdrop(960, 540); });
BENCHMARK_CAPTURE(Paint, PokerTable, [] { return Table(600, 1034, 7.2f, 12.4f, 2.5f); });
BENCHMARK_CAPTURE(Paint, BlackjackFelt, [] { return BlackjackFelt25D(1024, 576); });
// ClearCardFaces runs inside the timed turn, before CardFace; without it, turns after the first
// could be served a face kept from an earlier one.
BENCHMARK_CAPTURE(Paint, CourtCard, [] { return ClearCardFaces(), CardFace("Kh"); });
BENCHMARK_CAPTURE(Paint, CardBack, [] { return CardBack(kCardWidth, kCardHeight, "marmore"); });
BENCHMARK_CAPTURE(Paint, Avatar, [] { return Avatar(18652613, 256); });
BENCHMARK_CAPTURE(Paint, OfferSymbol, [] { return EventArt::Briefcase(); });

void SfxInit(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) Sfx::Init();
}
BENCHMARK(SfxInit)->Iterations(1);  // only the first call in a process does the work

}  // namespace
}  // namespace Devaze::Game
