#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/core/Clock.h"
#include "platform/core/Task.h"
#include "platform/link/GameClient.h"

namespace Devaze::Testing {

/// Runs the scheduler for tests that have no frames.
class Waiter {
public:
    virtual ~Waiter() = default;

    /// Throws when the condition does not come true in that many seconds.
    void Until(const std::function<bool()>& condition, double seconds = 60) {
        for (const double end = Platform::Clock::Real() + seconds; !condition(); Step()) {
            if (Platform::Clock::Real() > end) throw Platform::Error("Waited in vain");
        }
    }

    /// The task's result; throws its failure.
    template <class T>
    T Await(const Platform::Task<T>& task) {
        Until([&] { return task.IsDone(); });
        return task.Result();
    }

    /// How the task ended: "ok", an API error's "status message", or any other failure's "kind: message".
    template <class T>
    std::string EndOf(const Platform::Task<T>& task) {
        try {
            Await(task);
            return "ok";
        } catch (const Platform::ApiError& error) {
            return std::to_string(error.StatusCode()) + " " + error.what();
        } catch (const Platform::Error& error) {
            return std::string(error.Kind()) + ": " + error.what();
        }
    }

private:
    virtual void Step() = 0;
};

class ManualWaiter : public Waiter {
public:
    void Pass(double seconds) {
        const double end = Platform::Clock::Real() + seconds - 1e-6;
        Until([end] { return Platform::Clock::Real() >= end; }, seconds + 1);
    }

    Platform::ManualTime Time;

private:
    void Step() override {
        Time.Advance(0.02);
        Platform::Scheduler::RunDue();
    }
};

/// For real sockets, which need real time.
class RealWaiter : public Waiter {
    void Step() override {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Platform::Scheduler::RunDue();
    }
};

}  // namespace Devaze::Testing
