/*
 * Chains runs: each resolves a promise when it ends, and the single queued run awaits that promise
 * before it starts. The era number separates runs begun before Forget from later ones.
 */
#include "platform/core/Coalescer.h"

#include "platform/core/ScopeExit.h"

namespace Devaze::Platform {

Task<> Coalescer::Run(std::function<Task<>()> run) {
    if (_queued) return *_queued;
    if (!_running) return Start(std::move(run));
    _queued = RunAfter(_running->GetTask(), std::move(run));
    return *_queued;
}

void Coalescer::Forget() {
    ++_era;
    _running.reset();
    _queued.reset();
}

Task<> Coalescer::Start(std::function<Task<>()> run) {
    const Promise<> ended;
    _running = ended;
    const ScopeExit end([this, ended, era = _era] {
        // A run from before Forget must not clear the promise of its successor.
        if (era == _era) _running.reset();
        ended.Resolve();  // last: the queued run starts inside it
    });
    co_await run();
}

Task<> Coalescer::RunAfter(Task<> ahead, std::function<Task<>()> run) {
    const int era = _era;
    co_await ahead;
    if (era != _era) throw CancelledError();
    _queued.reset();
    co_await Start(std::move(run));
}

}  // namespace Devaze::Platform
