#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/core/Scheduler.h"
#include "platform/core/TaskDetail.h"

namespace Devaze::Platform {

/// The result of an asynchronous operation, and the return type of a coroutine that computes one.
///
/// A task starts at once, runs to its first wait, and goes on when its handle is dropped. Handles may be copied, and
/// any number of coroutines may await one task; they resume, in order, the moment it ends. A failure that nobody
/// looked at is logged. Coroutine parameters go by value, and a coroutine lambda captures nothing.
template <class T = void>
class Task {
public:
    using promise_type = Detail::TaskPromise<T>;

    /// No operation: counts as done, and has no result to give.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }

    /// What the task failed with, or null. Asking counts as handling the failure.
    std::exception_ptr Failure() const { return _state ? _state->Observe() : nullptr; }

    /// The value of a task that is done; throws its failure.
    T Result() const {
        if (const auto failure = Failure()) std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<T>) {
            if (!_state || !_state->value) throw Error("A tarefa não tem resultado");
            return *_state->value;
        }
    }

    /// Lets the task fail in silence.
    void IgnoreFailure() const { Failure(); }

    /// Calls back when a task that is not done yet ends, unless the token is dropped first.
    Subscription OnEnd(std::function<void()> action) const {
        return _state ? _state->OnEnd(std::move(action)) : Subscription();
    }

    /// `co_await task.Settled()` waits for the end and gives `Failure()` in place of throwing it. It serves where
    /// the handling itself must wait, since a catch block cannot.
    auto Settled() const {
        struct Awaiter : Detail::Waiter {
            Task task;
            std::exception_ptr await_resume() const { return task.Failure(); }
        };
        return Awaiter{Detail::Waiter(_state), *this};
    }

    auto operator co_await() const {
        struct Awaiter : Detail::Waiter {
            Task task;
            T await_resume() const { return task.Result(); }
        };
        return Awaiter{Detail::Waiter(_state), *this};
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state;
};

/// The producing end of a task that a callback completes. Only the first outcome counts. Whoever awaits the task
/// resumes inside `Resolve` or `Reject`, so call them last: the resumed code may destroy the caller.
template <class T = void>
class Promise {
public:
    Task<T> GetTask() const { return Task<T>(_state); }

    template <class... Value>
    void Resolve(Value&&... value) const {
        const auto state = _state;
        if (state->IsDone()) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void Reject(std::exception_ptr failure) const {
        const auto state = _state;
        if (state->IsDone()) return;
        state->SetFailure(std::move(failure));
        state->Finish();
    }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

/// `co_await RealSeconds(2)`, in a task or a routine: waits on the real-time clock.
class RealSeconds {
public:
    explicit RealSeconds(double duration) : seconds(duration) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}

    double seconds;

private:
    Subscription _timer;
};

/// `co_await NextFrame()`, in a task or a routine.
struct NextFrame : RealSeconds {
    NextFrame() : RealSeconds(0) {}
};

/// A task that ends after that many seconds of real time.
Task<> Delay(double seconds);

/// Races a task against a delay: true when the task ended first, however it ended, and it can then be awaited for
/// its result. When the delay wins the task runs on, and a later failure of it is consumed in silence.
template <class T>
Task<bool> EndsWithin(Task<T> task, double seconds) {
    if (task.IsDone()) co_return true;
    const Promise<bool> race;
    const Subscription timer = Scheduler::After(seconds, [race, task] {
        task.IgnoreFailure();
        race.Resolve(false);
    });
    const Subscription end = task.OnEnd([race] { race.Resolve(true); });
    co_return co_await race.GetTask();
}

/// Waits until every task has ended, then gives their results in order or throws the first one's failure.
template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<Detail::Stored<T>>>> WhenAll(std::vector<Task<T>> tasks) {
    for (const auto& task : tasks) co_await task.Settled();
    if constexpr (std::is_void_v<T>) {
        for (const auto& task : tasks) task.Result();
    } else {
        std::vector<T> results;
        results.reserve(tasks.size());
        for (const auto& task : tasks) results.push_back(task.Result());
        co_return results;
    }
}

namespace Tasks {

/// Destroys every waiting coroutine, newest first, without resuming any. The owner of the app calls it before it
/// destroys what they point at. Never call it from inside a task.
void EndAll();

}  // namespace Tasks
}  // namespace Devaze::Platform
