#pragma once

#include "platform/core/Task.h"

namespace Devaze::Net::Wait {

/// A task that ends after that much real time.
inline Platform::Task<> Delay(int milliseconds) {
    return Platform::Delay(milliseconds / 1000.0);
}

}  // namespace Devaze::Net::Wait
