#pragma once

#include <functional>

#include "platform/core/Event.h"

/// Work that waits for a later frame. Everything runs on the main thread, inside `RunDue`.
namespace Devaze::Platform::Scheduler {

/// Runs the action once after that many seconds of real time, unless the token is dropped first.
/// With 0 seconds it runs in the next `RunDue`. Actions due together run in the order they were asked for.
Subscription After(double seconds, std::function<void()> action);

/// Raised at the start of every `RunDue`: where the network hands over what has arrived.
Event<>& Polling();

/// Polls, then runs the timers that are due. What those schedule waits for the next call.
void RunDue();

}  // namespace Devaze::Platform::Scheduler
