/*
 * Lists the machine's IPv4 addresses as dotted text, first the one that the default route uses and
 * then those of the running interfaces. The two steps do not compare results, so an address may
 * appear twice, and the loopback address is not left out. A step that fails adds nothing.
 */
#include "platform/link/Interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/core/ScopeExit.h"

namespace Devaze::Platform::Detail {
namespace {

/// Any address beyond the local network serves: connecting a datagram socket picks a route and sends nothing.
constexpr const char* kRouteProbeAddress = "8.8.8.8";
constexpr uint16_t kRouteProbePort = 65530;

std::string Dotted(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return text;
}

void AddDefaultRoute(std::vector<std::string>& addresses) {
    const int datagrams = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (datagrams < 0) return;
    const ScopeExit release([datagrams] { close(datagrams); });

    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(kRouteProbePort)};
    inet_pton(AF_INET, kRouteProbeAddress, &address.sin_addr);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // `address` serves twice: `connect` reads the destination from it, then `getsockname`
    // overwrites it with the local address that the route picked.
    if (connect(datagrams, generic, size) == 0 && getsockname(datagrams, generic, &size) == 0) {
        addresses.push_back(Dotted(address));
    }
}

void AddInterfaces(std::vector<std::string>& addresses) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return;
    const ScopeExit release([first] { freeifaddrs(first); });

    constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the pointer is tested before its family is
        // read.
        if ((entry->ifa_flags & kUp) == kUp && entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET) {
            addresses.push_back(Dotted(*reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)));
        }
    }
}

}  // namespace

std::vector<std::string> SystemAddresses() {
    std::vector<std::string> addresses;
    AddDefaultRoute(addresses);
    AddInterfaces(addresses);
    return addresses;
}

}  // namespace Devaze::Platform::Detail
