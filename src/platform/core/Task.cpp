/*
 * Links coroutine frames into a list and tells waiters when a task ends. A finished frame is
 * destroyed first, then its outcome marks itself done and raises the event that resumes whoever
 * waits. Ending all tasks destroys frames from the newest end with a flag up, during which
 * outcomes neither resume waiters nor log failures.
 */
#include "platform/core/Task.h"

namespace Devaze::Platform {
namespace Detail {
namespace {

LiveFrame* newestFrame = nullptr;
bool endingAll = false;  // a destructor that completes a task must not resume a frame that is about to go

}  // namespace

TaskOutcome::~TaskOutcome() {
    if (_failure && !_observed && !endingAll) ReportUnhandled(_failure);
}

std::exception_ptr TaskOutcome::Observe() {
    _observed = true;
    return _failure;
}

Subscription TaskOutcome::OnEnd(std::function<void()> action) {
    return _ended.Subscribe(std::move(action));
}

void TaskOutcome::Finish() {
    _done = true;
    if (endingAll) {
        _observed = true;
    } else {
        _ended.Raise();
    }
    _ended.Clear();
}

void Waiter::await_suspend(std::coroutine_handle<> waiting) {
    // The subscription lives in the waiter, so it goes when the waiting frame is destroyed and
    // cannot resume it afterwards.
    _wait = _outcome->OnEnd([waiting] { waiting.resume(); });
}

LiveFrame::LiveFrame() : _older(newestFrame) {
    if (_older) _older->_newer = this;
    newestFrame = this;
}

LiveFrame::~LiveFrame() {
    if (_older) _older->_newer = _newer;
    (_newer ? _newer->_older : newestFrame) = _older;
}

void LiveFrame::DestroyAll() {
    endingAll = true;
    while (newestFrame) newestFrame->_handle.destroy();
    endingAll = false;
}

void LiveFrame::Complete() noexcept {
    // Taken out first, because destroying the frame destroys this object too.
    const auto outcome = std::move(_outcome);
    _handle.destroy();
    outcome->Finish();
}

Task<void> TaskPromise<void>::get_return_object() {
    auto state = std::make_shared<TaskState<void>>();
    _handle = std::coroutine_handle<TaskPromise>::from_promise(*this);
    _outcome = state;
    return Task<void>(std::move(state));
}

}  // namespace Detail

void RealSeconds::await_suspend(std::coroutine_handle<> waiting) {
    _timer = Scheduler::After(seconds, [waiting] { waiting.resume(); });
}

Task<> Delay(double seconds) {
    co_await RealSeconds(seconds);
}

void Tasks::EndAll() {
    Detail::LiveFrame::DestroyAll();
}

}  // namespace Devaze::Platform
