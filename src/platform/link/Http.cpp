/*
 * Splits an absolute web address into its parts and refuses what it cannot accept, cutting the
 * text down step by step: scheme, fragment, authority and target, then port and host.
 */
#include "platform/link/Http.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace Devaze::Platform {

std::optional<Url> Url::Parse(std::string_view text) {
    const size_t schemeEnd = text.find("://");
    const bool printable = std::ranges::all_of(text, [](unsigned char byte) { return byte > ' ' && byte != 0x7F; });
    if (schemeEnd == std::string_view::npos || !printable) return std::nullopt;
    const std::string scheme = Text::Lower(text.substr(0, schemeEnd));
    if (scheme != "http" && scheme != "https") return std::nullopt;

    Url url{.secure = scheme == "https", .port = scheme == "https" ? 443 : 80};
    text.remove_prefix(schemeEnd + 3);
    text = text.substr(0, text.find('#'));
    std::string_view authority = text.substr(0, text.find_first_of("/?"));
    const std::string_view target = text.substr(authority.size());
    // "host:8443?x=1" gives the authority "host:8443" and the target "/?x=1".
    url.target = (target.starts_with('/') ? "" : "/") + std::string(target);

    const size_t colon = authority.rfind(':');
    // In "[::1]" the last colon belongs to the address, so the default port stays; "[::1]:8080"
    // does not end in a bracket and gives 8080.
    if (colon != std::string_view::npos && !authority.ends_with(']')) {
        // An unreadable port becomes 0, which the range check below refuses.
        url.port = Text::ParseInt(authority.substr(colon + 1)).value_or(0);
        authority = authority.substr(0, colon);
    }
    if (authority.starts_with('[') && authority.ends_with(']')) authority = authority.substr(1, authority.size() - 2);
    url.host = authority;
    if (url.host.empty() || Text::Contains(url.host, "@") || url.port < 1 || url.port > 65535) return std::nullopt;
    return url;
}

}  // namespace Devaze::Platform
