#pragma once

#include <optional>
#include <string>

#include "net/records/AccountRecords.h"
#include "platform/core/Task.h"

namespace Devaze::Net::AppVersionApi {

/// The newest version that the web host knows; none when it cannot tell. Never fails.
Platform::Task<std::optional<AppVersionDto>> FetchAsync(std::string baseUrl, int timeoutSeconds);

/// This build's number, from the `BuildInfo` resource; 0 when unknown.
int CurrentCode();

}  // namespace Devaze::Net::AppVersionApi
