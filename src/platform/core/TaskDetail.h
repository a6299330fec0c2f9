#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/core/Event.h"

namespace Devaze::Platform {

template <class T>
class Task;

/// The machinery behind `Task`. Include Task.h.
namespace Detail {

struct Nothing {};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, Nothing, T>;

/// What a task's handles, waiters and producer share, whatever its value type.
class TaskOutcome {
public:
    TaskOutcome() = default;
    TaskOutcome(const TaskOutcome&) = delete;
    TaskOutcome& operator=(const TaskOutcome&) = delete;
    ~TaskOutcome();

    bool IsDone() const { return _done; }
    std::exception_ptr Observe();
    void SetFailure(std::exception_ptr failure) { _failure = std::move(failure); }
    Subscription OnEnd(std::function<void()> action);
    /// Resumes the waiters. The caller holds a reference to the outcome meanwhile.
    void Finish();

private:
    Event<> _ended;
    std::exception_ptr _failure;
    bool _done = false;
    bool _observed = false;
};

template <class T>
struct TaskState : TaskOutcome {
    std::optional<Stored<T>> value;
};

/// Suspends a coroutine until an outcome is done. Destroying the coroutine calls the wait off.
class Waiter {
public:
    explicit Waiter(std::shared_ptr<TaskOutcome> outcome) : _outcome(std::move(outcome)) {}

    bool await_ready() const { return !_outcome || _outcome->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiting);

private:
    std::shared_ptr<TaskOutcome> _outcome;
    Subscription _wait;
};

/// A coroutine frame on the list that `Tasks::EndAll` empties.
class LiveFrame {
public:
    LiveFrame();
    LiveFrame(const LiveFrame&) = delete;
    LiveFrame& operator=(const LiveFrame&) = delete;
    ~LiveFrame();

    static void DestroyAll();

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { _outcome->SetFailure(std::current_exception()); }

    /// The frame, with its parameters, is freed before the waiters resume.
    struct Final : std::suspend_always {
        LiveFrame* frame;
        void await_suspend(std::coroutine_handle<>) const noexcept { frame->Complete(); }
    };
    Final final_suspend() noexcept { return {{}, this}; }

protected:
    std::coroutine_handle<> _handle;
    std::shared_ptr<TaskOutcome> _outcome;

private:
    void Complete() noexcept;

    LiveFrame* _older = nullptr;
    LiveFrame* _newer = nullptr;
};

template <class T>
struct TaskPromise : LiveFrame {
    Task<T> get_return_object() {
        auto state = std::make_shared<TaskState<T>>();
        _handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
        _outcome = state;
        return Task<T>(std::move(state));
    }
    void return_value(T value) { static_cast<TaskState<T>&>(*_outcome).value.emplace(std::move(value)); }
};

template <>
struct TaskPromise<void> : LiveFrame {
    Task<void> get_return_object();
    void return_void() {}
};

}  // namespace Detail
}  // namespace Devaze::Platform
