/*
 * Drives tasks, routines, events and frame clocks by hand, on a manual clock, so that no test
 * waits for real time. Frame moves the time and then runs what is due, and the coroutines note
 * their progress in steps, which the tests compare with the expected order. Warnings have to be
 * announced with ExpectWarning before the frame that causes them.
 */
#include "platform/core/Task.h"

#include <gmock/gmock.h>

#include "platform/core/Clock.h"
#include "platform/core/Routine.h"
#include "platform/core/ScopeExit.h"
#include "support/ExpectedLog.h"

namespace Devaze::Platform {
namespace {

using Testing::ExpectWarning;
using Steps = std::vector<std::string>;

struct TaskTest : testing::Test {
    // Time moves first, so BeginFrame sees the new moment and a delay ending exactly then resumes
    // in this same frame. Tasks resume in RunDue, before the routines are stepped.
    void Frame(double seconds = 0.1) {
        time.Advance(seconds);
        Clock::BeginFrame();
        Scheduler::RunDue();
        Routines::StepAll();
    }

    Task<int> Answer(double seconds) {
        steps.emplace_back("began");
        co_await Delay(seconds);
        steps.emplace_back("ended");
        co_return seconds * 10;
    }

    static Task<int> Fail(double seconds) {
        co_await Delay(seconds);
        throw TimeoutError("too late");
    }

    Routine Inner() {
        // The note is made when the coroutine's frame is destroyed, so it appears both after a
        // normal end and after a stop.
        const ScopeExit note([this] { steps.emplace_back("inner left"); });
        steps.emplace_back("inner");
        co_await Seconds(0.2);
    }

    Routine Outer() {
        co_await Inner();
        steps.emplace_back("outer");
        co_await NextFrame();
        throw Error("broken step");
    }

    ManualTime time;
    Steps steps;
};

TEST_F(TaskTest, StartsAtOnceAndOutlivesItsHandle) {
    Answer(1);
    Frame(0.9);
    EXPECT_EQ(steps, Steps{"began"});
    Frame(0.1);
    EXPECT_EQ(steps, (Steps{"began", "ended"}));
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
    // The task is passed as a parameter because parameters live in the coroutine's frame, while
    // captures would die with the temporary lambda before the first resume. Settled lets the
    // failure be inspected instead of thrown.
    const auto caught = [](Task<int> task) -> Task<std::string> { co_return KindOf(co_await task.Settled()); }(Fail(1));
    // The comma makes the throw happen after the wait. No warning is announced for it, as a
    // cancellation is not logged.
    []() -> Task<> { co_await NextFrame(), throw CancelledError(); }();
    Frame(1);
    EXPECT_EQ(caught.Result(), "TimeoutError");

    ExpectWarning("(TimeoutError): too late");
    Fail(1);
    Frame(1);
}

TEST_F(TaskTest, TheLoserOfARaceRunsOnAndFailsInSilence) {
    const auto quick = EndsWithin(Answer(1), 2);
    const auto slow = EndsWithin(Fail(3), 2);
    Frame(1);
    EXPECT_TRUE(quick.Result());
    EXPECT_FALSE(slow.IsDone());
    Frame(1);
    EXPECT_FALSE(slow.Result());
    // The third second brings Fail(3) to its throw, after its race was already lost at two
    // seconds.
    Frame(1);
}

TEST_F(TaskTest, WhenAllKeepsTheOrderAndWaitsForEveryone) {
    const auto answers = WhenAll(std::vector{Answer(2), Answer(1)});
    // Fail(1) has failed after one second, but the whole stays open until the two-second tasks
    // end.
    const auto failed = WhenAll(std::vector{Fail(1), Answer(2), Fail(2)});
    Frame(1);
    EXPECT_FALSE(failed.IsDone());
    Frame(1);
    // Results follow the arguments, 2 * 10 before 1 * 10, although Answer(1) ended first.
    EXPECT_EQ(answers.Result(), (std::vector{20, 10}));
    EXPECT_THROW(failed.Result(), TimeoutError);
}

TEST_F(TaskTest, EndingAllUnwindsWithoutResuming) {
    bool busy = false;
    const Promise<> promise;
    [](bool* flag, Task<> first, Task<int> second) -> Task<> {
        const BusyScope scope(*flag);
        co_await first;
        co_await second;
    }(&busy, promise.GetTask(), Answer(1));

    Tasks::EndAll();
    // Destroying the suspended coroutine runs the destructor of BusyScope, which clears the flag.
    // Resolving the promise afterwards finds no waiter to resume.
    EXPECT_FALSE(busy);
    promise.Resolve();
    Frame(2);
    EXPECT_EQ(steps, Steps{"began"});
}

TEST_F(TaskTest, RoutinesNestAndLogWhatTheyThrow) {
    Routines routines;
    const RoutineHandle handle = routines.Start(Outer());
    // Inner already ran up to its wait of 0.2 seconds inside Start, so it takes two frames of 0.1
    // to finish it.
    Frame();
    EXPECT_EQ(steps, Steps{"inner"});
    Frame();
    EXPECT_EQ(steps, (Steps{"inner", "inner left", "outer"}));

    ExpectWarning("broken step");
    Frame();
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TaskTest, RoutinesStopWithTheirOwnerEvenFromInside) {
    // The temporary owner dies at the end of this statement and takes the nested routine with it,
    // hence "inner left" without "outer".
    Routines().Start(Outer());
    EXPECT_EQ(steps, (Steps{"inner", "inner left"}));

    Routines routines;
    routines.Start([](Routines* owner, Steps* log) -> Routine {
        co_await NextFrame();
        owner->StopAll();
        // Runs after StopAll, so a routine that stops itself must keep its frame until its next
        // wait.
        log->assign({"stopped"});
        co_await NextFrame();
        log->emplace_back("never");
    }(&routines, &steps));
    Frame();
    Frame();
    EXPECT_EQ(steps, Steps{"stopped"});
}

TEST_F(TaskTest, ARoutineStoppedByItsNestedRoutineDoesNotGoOn) {
    Routines routines;
    routines.Start([](Routines* owner, Steps* log) -> Routine {
        // The nested routine reaches its own end after the stop, and still the outer one must not
        // resume.
        co_await [](Routines* same) -> Routine {
            co_await NextFrame();
            same->StopAll();
        }(owner);
        log->emplace_back("went on");
    }(&routines, &steps));
    Frame();
    EXPECT_EQ(steps, Steps{});
}

TEST_F(TaskTest, AnEventCallsASnapshotAndSurvivesItsHandlers) {
    auto event = std::make_unique<Event<std::string>>();
    Subscription second;
    event->Add([&](const std::string& text) {
        // Raise works on the handlers present at the start, minus those unsubscribed meanwhile. So
        // the second is skipped, the one added here is not called, and the third still runs after
        // the event is gone and this handler has thrown.
        second.Reset();
        event->Add([&](const auto&) { steps.emplace_back("added meanwhile"); });
        event.reset();
        throw Error(text);
    });
    second = event->Subscribe([&](const auto&) { steps.emplace_back("unsubscribed"); });
    event->Add([&](const std::string& text) { steps.push_back(text); });

    ExpectWarning("raised");
    event->Raise("raised");
    EXPECT_EQ(steps, Steps{"raised"});
}

TEST_F(TaskTest, FrameClocksLeaveOutStallsAndTimeAway) {
    const double start = Clock::Now();
    Frame(5);
    // A stall of 5 seconds moves this clock by a third of a second at most, while the unscaled
    // delta reports it in full.
    EXPECT_NEAR(Clock::Now() - start, 1.0 / 3, 1e-9);
    EXPECT_EQ(Clock::UnscaledDelta(), 5);

    time.Advance(600);
    Clock::SkipTimeAway();
    Frame(0.25);
    // 5 + 0.25: the 600 seconds away are left out here, but the local time counts them and reaches
    // 12:10:05.
    EXPECT_EQ(Clock::Unscaled() - start, 5.25);
    EXPECT_EQ(Clock::Local(), (DateTime{2025, 3, 12, 12, 10, 5}));
    // February 2025 has 28 days, so day 40 rolls over to 12 March, the day the manual clock
    // starts.
    EXPECT_EQ(Clock::LocalToUtcMs({2025, 2, 40, 12}), ManualTime::kStartUtcMs);
}

}  // namespace
}  // namespace Devaze::Platform
