#pragma once

#include <utility>

namespace Devaze::Platform {

/// Runs an action when the scope is left, by whichever way.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

/// Holds a busy flag up until the scope is left.
class [[nodiscard]] BusyScope {
public:
    explicit BusyScope(bool& flag) : _flag(&flag) { flag = true; }
    BusyScope(BusyScope&& other) noexcept : _flag(std::exchange(other._flag, nullptr)) {}
    BusyScope& operator=(BusyScope&&) = delete;
    ~BusyScope() { Release(); }

    /// Lowers the flag early.
    void Release() {
        if (_flag) *std::exchange(_flag, nullptr) = false;
    }

private:
    bool* _flag;
};

}  // namespace Devaze::Platform
