#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Task.h"

/// Looks for a machine that listens on the game server's port. None of its tasks fails.
namespace Devaze::Net::ServerFinder {

/// Whether the host accepts a TCP connection in time.
Platform::Task<bool> ProbeAsync(std::string host, int port, int timeoutMs);

/// The host, when it does.
Platform::Task<std::optional<std::string>> ProbeHostAsync(std::string host, int port, int timeoutMs);

/// The first address of the local networks that does. A network without one costs four time-outs.
Platform::Task<std::optional<std::string>> ScanAsync(int port, int timeoutMs);

/// The /24 networks to scan ("192.168.0."), the default route's first.
std::vector<std::string> LocalPrefixes();

/// Adds the network of an address, unless it is loopback, link-local or listed already.
void AddPrefix(std::vector<std::string>& prefixes, std::string_view ip);

}  // namespace Devaze::Net::ServerFinder
