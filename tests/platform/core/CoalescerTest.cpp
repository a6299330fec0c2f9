#include "platform/core/Coalescer.h"

#include <gmock/gmock.h>

namespace Devaze::Platform {
namespace {

/// A refresh whose server calls the test answers, one at a time.
struct CoalescerTest : testing::Test {
    Task<> Refresh(bool fails = false) {
        return loads.Run([this, fails] { return RefreshOnce(fails); });
    }

    Task<> RefreshOnce(bool fails) {
        const int version = serverVersion;
        const Promise<> reply;
        replies.push_back(reply);
        co_await reply.GetTask();
        if (fails) throw Error("falha simulada");
        shownVersion = version;
    }

    /// Answers the call on its way, and gives how many calls were made so far.
    size_t Answer() {
        const size_t made = replies.size();
        replies.at(answered++).Resolve();
        return made;
    }

    Coalescer loads;
    std::vector<Promise<>> replies;
    size_t answered = 0;
    int serverVersion = 0;
    int shownVersion = 0;
};

TEST_F(CoalescerTest, ABurstCostsTwoRunsAndEachRequestSeesWhatCameBeforeIt) {
    const Task<> first = Refresh();
    std::vector<Task<>> burst;
    for (int i = 0; i < 1000; ++i) {
        serverVersion = i + 1;
        burst.push_back(Refresh());
    }
    EXPECT_EQ(replies.size(), 1);

    EXPECT_EQ(Answer(), 1);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(shownVersion, 0);
    EXPECT_EQ(replies.size(), 2);  // the queued run started as the first ended
    EXPECT_FALSE(burst.back().IsDone());

    EXPECT_EQ(Answer(), 2);
    EXPECT_EQ(shownVersion, 1000);
    EXPECT_TRUE(std::ranges::all_of(burst, &Task<>::IsDone));

    Refresh();  // nothing runs now: it starts at once
    EXPECT_EQ(replies.size(), 3);
    Answer();
}

TEST_F(CoalescerTest, AFailedRunLetsTheQueuedOneStart) {
    const Task<> failing = Refresh(true);
    const Task<> queued = Refresh();
    Answer();
    EXPECT_EQ(KindOf(failing.Failure()), "Error");
    EXPECT_EQ(replies.size(), 2);
    Answer();
    EXPECT_TRUE(queued.IsDone());
}

TEST_F(CoalescerTest, AfterTheAccountChangedARequestWaitsForNoOldRun) {
    Refresh();
    const Task<> queued = Refresh();
    const Task<> joined = Refresh();
    loads.Forget();

    serverVersion = 7;
    const Task<> fresh = Refresh();
    EXPECT_EQ(replies.size(), 2);  // at once, beside the old one
    replies[1].Resolve();
    EXPECT_TRUE(fresh.IsDone());
    EXPECT_EQ(shownVersion, 7);

    serverVersion = 8;
    replies[0].Resolve();
    EXPECT_EQ(replies.size(), 2);  // the old queued run did not start
    EXPECT_EQ(KindOf(queued.Failure()), "CancelledError");
    EXPECT_EQ(KindOf(joined.Failure()), "CancelledError");
}

}  // namespace
}  // namespace Devaze::Platform
