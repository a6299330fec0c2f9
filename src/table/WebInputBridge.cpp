/*
 * Carries a submitted field to its owner through one event, whose argument is a record that all
 * the handlers share.
 */
#include "table/WebInputBridge.h"

#include "platform/core/Log.h"

namespace Devaze::Game::WebInputBridge {
namespace {

struct Submission {
    InputField* field = nullptr;
    bool handled = false;
};

Event<Submission*> Submitted;

}  // namespace

Subscription OnSubmitted(std::function<bool(InputField* field)> handler) {
    return Submitted.Subscribe([handler = std::move(handler)](Submission* submission) {
        try {
            // Later handlers still run but leave a taken field alone. A throw skips the
            // assignment, so the next handler gets its turn.
            if (!submission->handled) submission->handled = handler(submission->field);
        } catch (const std::exception& error) {
            Log::Warning(std::string("WebInputBridge submit: ") + error.what());
        }
    });
}

bool RaiseSubmitted(InputField* field) {
    // Lives on this stack frame, so a handler must not keep the pointer.
    Submission submission{field};
    Submitted.Raise(&submission);
    return submission.handled;
}

}  // namespace Devaze::Game::WebInputBridge
