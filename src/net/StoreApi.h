#pragma once

#include <string>

#include "net/records/StoreRecords.h"
#include "platform/core/Task.h"

namespace Devaze::Net::StoreApi {

/// The web store's packs and pass. Fails when the store does not answer or has no packs.
Platform::Task<StoreConfigDto> FetchConfigAsync(std::string baseUrl, int timeoutSeconds);

}  // namespace Devaze::Net::StoreApi
