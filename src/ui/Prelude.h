#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Lists.h"
#include "platform/core/Math.h"

namespace Devaze::Net {}

/// The app's own code uses the platform's and the client's names without qualifying them.
namespace Devaze::Game {
using namespace Platform;
using namespace Net;
}  // namespace Devaze::Game
