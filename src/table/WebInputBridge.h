#pragma once

#include <functional>

#include "platform/core/Event.h"
#include "ui/Prelude.h"

namespace Devaze::Platform {
class InputField;
}

/// Where a platform's own text-input layer hands a submitted field to whoever owns it.
namespace Devaze::Game::WebInputBridge {

/// The handler says whether the field was its own.
Subscription OnSubmitted(std::function<bool(InputField* field)> handler);

/// Offers the field to the handlers, oldest first, until one takes it. One that throws is logged and skipped.
bool RaiseSubmitted(InputField* field);

}  // namespace Devaze::Game::WebInputBridge
