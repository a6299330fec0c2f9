/*
 * Rethrows a captured exception and catches it by type to learn its message and its kind, then
 * logs both for a failure that nobody handled, cancellations aside.
 */
#include "platform/core/Error.h"

#include "platform/core/Log.h"

namespace Devaze::Platform {

std::string MessageOf(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "erro desconhecido";
    }
}

std::string KindOf(const std::exception_ptr& failure) {
    if (!failure) return {};
    try {
        // Derived types land here too, so a CancelledError keeps its own kind name.
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        return error.Kind();
    } catch (...) {
        return "Error";
    }
}

void ReportUnhandled(const std::exception_ptr& failure) noexcept {
    const std::string kind = KindOf(failure);
    if (kind != CancelledError().Kind()) Log::Error("Falha não tratada (" + kind + "): " + MessageOf(failure));
}

}  // namespace Devaze::Platform
