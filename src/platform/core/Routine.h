#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "platform/core/Task.h"

namespace Devaze::Platform {

/// `co_await Seconds(0.4)`, in a routine: waits on the frame clock.
struct Seconds {
    explicit Seconds(double duration) : seconds(duration) {}
    double seconds;
};

namespace Detail {
struct RunningRoutine;
}

/// An animation written as a coroutine that takes one step per frame. Unlike a task it has an owner, which can stop
/// it at any wait. It does nothing until `Routines::Start` takes it or another routine awaits it.
///
///     Routine Card::Fade() {
///         for (float t = 0; t < 0.3f; t += Clock::Delta()) {
///             _image->SetAlpha(1 - t / 0.3f);
///             co_await NextFrame();
///         }
///     }
///
/// It may await `NextFrame`, `Seconds`, `RealSeconds` and another routine. Parameters go by value.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;
    struct Nested;

    struct promise_type {
        Detail::RunningRoutine* running = nullptr;
        Handle parent;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(const RealSeconds& wait);
        Nested await_transform(Routine child);
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend struct Detail::RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

struct Routine::Nested {
    Routine child;

    bool await_ready() const { return false; }
    void await_suspend(Handle parent) const;
    void await_resume() const;
};

/// Names one started routine. Dropping the handle leaves the routine running.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended or there is none.
    void Stop();

private:
    std::weak_ptr<Detail::RunningRoutine> _routine;
};

/// The routines of one owner. They stop when it is destroyed.
class Routines {
public:
    Routines() = default;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;
    ~Routines() { StopAll(); }

    /// Runs the first step at once. A routine that throws is logged and ends.
    RoutineHandle Start(Routine routine);
    /// A routine that stops itself runs on to its next wait.
    void StopAll();

    /// For the frame loop: one step of every routine that began waiting in an earlier frame and is due.
    static void StepAll();

private:
    std::vector<RoutineHandle> _started;
};

}  // namespace Devaze::Platform
