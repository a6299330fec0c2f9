#pragma once

#include "platform/host/Device.h"

namespace Devaze::Platform {

/// Hands a notice to the desktop's notification service. On a desktop without one, nothing shows.
void ShowOnDesktop(const ScheduledNotice& notice);

}  // namespace Devaze::Platform
