#pragma once

#include <optional>

#include "net/records/StoreRecords.h"
#include "platform/core/Task.h"
#include "ui/Prelude.h"

namespace Devaze::Game {

/// The web store's configuration, which the shop, the pass and both offers share. It belongs to no account.
class StoreConfigCache {
public:
    /// The last one fetched, whatever its age. It has at least one pack.
    const std::optional<StoreConfigDto>& Held() const { return _config; }
    bool IsFresh() const;

    /// Replaces what is held; or keeps it, and gives the failure's message.
    Task<std::optional<std::string>> Fetch(std::string baseUrl);

private:
    std::optional<StoreConfigDto> _config;
    double _storeFetchedAt = 0;
};

}  // namespace Devaze::Game
