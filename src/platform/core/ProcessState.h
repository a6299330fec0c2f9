#pragma once

namespace Devaze::Platform {

/// Process-wide state that a restart of the app would forget. A file that keeps some says how to forget it:
///
///     const ProcessState forgetOnRestart([] { blocked.clear(); });
///
/// Caches of painted pictures need not: they are the same in every run.
class ProcessState {
public:
    explicit ProcessState(void (*forget)()) noexcept;

    /// Forgets it all. With no app alive, this is how a test restarts the process.
    static void ResetAll();

private:
    void (*_forget)();
    const ProcessState* _previous;
};

}  // namespace Devaze::Platform
