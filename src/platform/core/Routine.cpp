/*
 * Runs coroutines by hand, one step per frame. Start puts a routine in the process-wide list and
 * steps it until it waits; StepAll later steps those whose wait is over, then drops the stopped
 * ones. Each running routine tracks its innermost coroutine: awaiting a nested routine moves that
 * handle down, and finishing one moves it back up. Owners and handles hold weak pointers, so the
 * list alone keeps a routine alive between steps.
 */
#include "platform/core/Routine.h"

#include <optional>

#include "platform/core/Clock.h"

namespace Devaze::Platform {

/// A started routine with the routines nested in it, of which the innermost is the one that waits.
struct Detail::RunningRoutine {
    explicit RunningRoutine(Routine routine) : outermost(std::move(routine)), innermost(outermost->_handle) {
        innermost.promise().running = this;
    }

    bool IsDue() const {
        constexpr double kRounding = 1e-9;
        // A wait begun in frame 10 is not due before frame 11, even at 0 seconds. The allowance
        // absorbs rounding in summed frame times.
        return !stopped && waitingSince != Clock::FrameCount() && clock() + kRounding >= dueAt;
    }

    void WaitFor(double seconds, double (*onClock)()) {
        clock = onClock;
        dueAt = clock() + (seconds > 0 ? seconds : 0);
        waitingSince = Clock::FrameCount();
        waiting = true;
    }

    void Step() {
        stepping = true;
        // Awaiting a nested routine sets no wait, so the loop goes straight on into the child, and
        // back into the parent when the child ends, all in one step.
        for (waiting = false; !waiting && !stopped && innermost;) {
            const Routine::Handle resumed = innermost;
            resumed.resume();
            if (resumed.done()) innermost = resumed.promise().parent;
        }
        stepping = false;
        // Read before Stop, which destroys the frame that holds the failure.
        if (const auto failure = outermost->_handle.promise().failure) ReportUnhandled(failure);
        if (stopped || !innermost) Stop();
    }

    void Stop() {
        stopped = true;
        // A coroutine cannot be destroyed while it runs, so a stop from within only sets the flag,
        // and Step finishes the job.
        if (!stepping) outermost.reset();
    }

    std::optional<Routine> outermost;
    Routine::Handle innermost;
    double (*clock)() = Clock::Now;
    double dueAt = 0;
    uint64_t waitingSince = 0;
    bool waiting = false;
    bool stepping = false;
    bool stopped = false;
};

namespace {
std::vector<std::shared_ptr<Detail::RunningRoutine>> allRunning;
}

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    running->WaitFor(wait.seconds, Clock::Now);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RealSeconds& wait) {
    running->WaitFor(wait.seconds, Clock::Real);
    return {};
}

Routine::Nested Routine::promise_type::await_transform(Routine child) {
    return {std::move(child)};
}

void Routine::Nested::await_suspend(Handle parent) const {
    promise_type& promise = child._handle.promise();
    promise.parent = parent;
    promise.running = parent.promise().running;
    promise.running->innermost = child._handle;
}

void Routine::Nested::await_resume() const {
    if (const auto failure = child._handle.promise().failure) std::rethrow_exception(failure);
}

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && !routine->stopped;
}

void RoutineHandle::Stop() {
    if (const auto routine = _routine.lock(); routine && !routine->stopped) routine->Stop();
}

RoutineHandle Routines::Start(Routine routine) {
    std::erase_if(_started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto running = allRunning.emplace_back(std::make_shared<Detail::RunningRoutine>(std::move(routine)));
    _started.emplace_back(running);
    running->Step();
    return RoutineHandle(running);
}

void Routines::StopAll() {
    for (RoutineHandle& handle : std::exchange(_started, {})) handle.Stop();
}

void Routines::StepAll() {
    // A step may start routines and grow the list, so the loop goes by index, and the count taken
    // beforehand leaves the new ones out.
    for (size_t i = 0, count = allRunning.size(); i < count; ++i) {
        if (Detail::RunningRoutine& routine = *allRunning[i]; routine.IsDue()) routine.Step();
    }
    std::erase_if(allRunning, [](const auto& routine) { return routine->stopped; });
}

}  // namespace Devaze::Platform
