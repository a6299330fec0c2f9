#pragma once

#include <functional>
#include <optional>

#include "platform/core/Task.h"

namespace Devaze::Platform {

/// Keeps a refresh that pushes and polls may ask for at any rate to one run at a time, with at most one more queued
/// behind it. A request while a run is on its way queues the next run, and requests that come while one is queued
/// join it. A burst of requests thus costs two runs, and none goes unanswered: each is answered by a run that
/// started after it. Joining costs no coroutine, so a flood of requests stays cheap.
///
///     Task<> Panel::Load() { return _loads.Run([this] { return LoadOnce(); }); }
class Coalescer {
public:
    Coalescer() = default;
    Coalescer(const Coalescer&) = delete;
    Coalescer& operator=(const Coalescer&) = delete;

    /// Starts `run` at once when nothing runs, or else gives the queued run, queueing this one when none is. The
    /// task ends with the run that answers the request, and fails as it does. `run` may ask again before its first
    /// wait: that request queues.
    Task<> Run(std::function<Task<>()> run);

    /// The next request runs at once, without waiting for the runs on their way: they belong to an account that was
    /// left. A queued run that was waiting for one of those does not start, and fails with a `CancelledError`.
    void Forget();

private:
    Task<> Start(std::function<Task<>()> run);
    Task<> RunAfter(Task<> ahead, std::function<Task<>()> run);

    std::optional<Promise<>> _running;  ///< ends with the run on its way
    std::optional<Task<>> _queued;
    int _era = 0;
};

}  // namespace Devaze::Platform
