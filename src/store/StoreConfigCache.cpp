/*
 * Keeps the last store configuration with the time of its fetch. Both change only on success, so
 * after a failure the old one stays usable and no younger.
 */
#include "store/StoreConfigCache.h"

#include "net/StoreApi.h"
#include "platform/core/Clock.h"

namespace Devaze::Game {
namespace {

constexpr double StoreCacheSeconds = 300;
constexpr int kTimeoutSeconds = 6;

}  // namespace

bool StoreConfigCache::IsFresh() const {
    // Exactly 300 seconds old is already stale, and so is having none.
    return _config && Clock::Now() - _storeFetchedAt < StoreCacheSeconds;
}

Task<std::optional<std::string>> StoreConfigCache::Fetch(std::string baseUrl) {
    const auto request = StoreApi::FetchConfigAsync(std::move(baseUrl), kTimeoutSeconds);
    if (const auto failure = co_await request.Settled()) co_return MessageOf(failure);
    _config = request.Result();
    _storeFetchedAt = Clock::Now();
    co_return std::nullopt;
}

}  // namespace Devaze::Game
