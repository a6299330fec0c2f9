#include "net/ServerFinder.h"

#include <algorithm>

#include "platform/link/Wire.h"

namespace Devaze::Net::ServerFinder {

using namespace Platform;

namespace {

constexpr int kLastHost = 254;
/// How many sockets are open at once.
constexpr int kBatch = 64;

}  // namespace

Task<bool> ProbeAsync(std::string host, int port, int timeoutMs) {
    return Wire::ProbeAsync(std::move(host), port, timeoutMs / 1000.0);
}

Task<std::optional<std::string>> ProbeHostAsync(std::string host, int port, int timeoutMs) {
    if (co_await ProbeAsync(host, port, timeoutMs)) co_return host;
    co_return std::nullopt;
}

Task<std::optional<std::string>> ScanAsync(int port, int timeoutMs) {
    for (const std::string& prefix : LocalPrefixes()) {
        for (int first = 1; first <= kLastHost; first += kBatch) {
            std::vector<Task<std::optional<std::string>>> probes;
            for (int number = first; number < first + kBatch && number <= kLastHost; ++number) {
                probes.push_back(ProbeHostAsync(prefix + std::to_string(number), port, timeoutMs));
            }
            // Waiting for the whole batch makes the answer the lowest address rather than the quickest.
            for (const auto& host : co_await WhenAll(std::move(probes))) {
                if (host) co_return host;
            }
        }
    }
    co_return std::nullopt;
}

std::vector<std::string> LocalPrefixes() {
    std::vector<std::string> prefixes;
    for (const std::string& address : Wire::LocalAddresses()) AddPrefix(prefixes, address);
    return prefixes;
}

void AddPrefix(std::vector<std::string>& prefixes, std::string_view ip) {
    const size_t lastDot = ip.rfind('.');
    if (ip.starts_with("127.") || ip.starts_with("169.254.") || lastDot == std::string_view::npos) return;
    const std::string prefix(ip.substr(0, lastDot + 1));
    if (std::ranges::find(prefixes, prefix) == prefixes.end()) prefixes.push_back(prefix);
}

}  // namespace Devaze::Net::ServerFinder
