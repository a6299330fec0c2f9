/*
 * Keeps one-shot timers in an unsorted list. RunDue first raises the polling event, so a timer
 * that a handler adds with no delay can still run in the same call, then takes the due timers out
 * of the list before running any.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/Clock.h"

namespace Devaze::Platform::Scheduler {
namespace {

struct Timer : Detail::Connection {
    double dueAt = 0;
    std::function<void()> action;
};

std::vector<std::shared_ptr<Timer>> timers;

std::vector<std::shared_ptr<Timer>> TakeDue() {
    // Sums of frame lengths fall a rounding error short of the moment they should reach.
    const double now = Clock::Real() + 1e-9;
    std::vector<std::shared_ptr<Timer>> due;
    for (auto& timer : timers) {
        // Timers no longer live are taken as well, which clears them from the list; RunDue then
        // skips them.
        if (!timer->live || timer->dueAt <= now) due.push_back(std::move(timer));
    }
    std::erase(timers, nullptr);
    if (due.size() > 1) std::ranges::stable_sort(due, {}, &Timer::dueAt);
    return due;
}

}  // namespace

Subscription After(double seconds, std::function<void()> action) {
    const auto& timer = timers.emplace_back(std::make_shared<Timer>());
    timer->dueAt = Clock::Real() + (seconds > 0 ? seconds : 0);
    timer->action = std::move(action);
    return Subscription(timer);
}

Event<>& Polling() {
    static Event<> polling;
    return polling;
}

void RunDue() {
    Polling().Raise();
    for (const auto& timer : TakeDue()) {
        // Checked at the last moment, since an earlier action of this batch may have ended this
        // timer.
        if (std::exchange(timer->live, false)) Guarded(timer->action);
    }
}

}  // namespace Devaze::Platform::Scheduler
