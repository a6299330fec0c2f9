/*
 * Chains the registered states into a list that runs from the newest back, and resets by calling
 * each one's function.
 */
#include "platform/core/ProcessState.h"

namespace Devaze::Platform {
namespace {
// Set before any constructor runs, so states in other files can link themselves in whatever the
// order of initialisation.
constinit const ProcessState* latest = nullptr;
}

ProcessState::ProcessState(void (*forget)()) noexcept : _forget(forget), _previous(latest) {
    latest = this;
}

void ProcessState::ResetAll() {
    for (const ProcessState* state = latest; state; state = state->_previous) state->_forget();
}

}  // namespace Devaze::Platform
