#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/gfx/DrawList.h"
#include "platform/host/Frame.h"
#include "support/app/TableRig.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>

namespace Devaze::Testing {
namespace {

using namespace SampleTables;

int allocations = 0;

TEST(TableBudgetTest, ANineSeatHandDrawsInFewCallsAndAllocatesNothingBetweenStates) {
    __sanitizer_install_malloc_and_free_hooks([](const volatile void*, size_t) { ++allocations; },
                                              [](const volatile void*) {});
    TableRig rig;
    DrawList list;
    rig.Sounds.Played.reserve(1000);

    // The first hand paints the pictures and the glyphs, and lets the draw list grow.
    for (const bool warm : {false, true}) {
        for (const auto& view : {Preflop(9), MyTurn(Flop(9)), Showdown(9)}) {
            Random::Seed(1);  // the same coins again, since a coin of a new size is a new picture
            rig.Show(view);
            allocations = 0;
            int mostCalls = 0;
            for (int frame = 0; frame < 200; ++frame) {
                rig.Step();
                Frame::Draw(list);
                mostCalls = std::max(mostCalls, list.DrawCalls());
            }
            const int allocated = allocations;
            EXPECT_LE(mostCalls, 100) << view.phase;
            if (warm) EXPECT_EQ(allocated, 0) << view.phase;
        }
    }
}

}  // namespace
}  // namespace Devaze::Testing
#endif
