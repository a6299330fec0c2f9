#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace Devaze::Platform {

/// A failure with the name of its kind ("TimeoutError") beside its message.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, const char* kind = "Error") : runtime_error(message), _kind(kind) {}

    const char* Kind() const { return _kind; }

private:
    const char* _kind;  // a literal
};

/// The operation was called off. A task that ends this way is not logged.
class CancelledError : public Error {
public:
    explicit CancelledError(const std::string& message = "A operação foi cancelada")
        : Error(message, "CancelledError") {}
};

class TimeoutError : public Error {
public:
    explicit TimeoutError(const std::string& message) : Error(message, "TimeoutError") {}
};

/// The message of any failure; empty for none.
std::string MessageOf(const std::exception_ptr& failure);

/// The kind name of any failure: an `Error`'s own, else "Error".
std::string KindOf(const std::exception_ptr& failure);

/// Logs a failure that nobody handled, unless it is a cancellation.
void ReportUnhandled(const std::exception_ptr& failure) noexcept;

/// Runs a handler, tick or timer: what it throws is logged, and the frame goes on.
template <class Action>
void Guarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportUnhandled(std::current_exception());
    }
}

}  // namespace Devaze::Platform
