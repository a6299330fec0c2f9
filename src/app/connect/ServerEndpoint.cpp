/*
 * Works out where to connect from text resources, the stored host and built-in defaults, in which
 * a filled resource wins over a member's default. ApplyEndpoint does more than parse: it also
 * writes scheme and port. ResolveHost, CurrentHost and Candidates therefore update those two
 * members as well, and so do the URL methods on the paths that ask for a host.
 */
#include "app/connect/ServerEndpoint.h"

#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Text.h"
#include "ui/Prelude.h"

namespace Devaze::Game {
namespace {

constexpr const char* kHostKey = "server_host";
constexpr const char* kEmulatorHost = "10.0.2.2";  // how an Android emulator reaches the machine it runs on
constexpr const char* LegalFallback = BuildSettings::kLegalUrl;
constexpr int kHttpsPort = 443;

// A missing resource and a blank one both give an empty string, which callers take as "not
// configured".
std::string Configured(std::string_view resource) {
    return Text::Trim(Resources::LoadText(resource).value_or(""));
}

bool IsHttps(std::string_view address) {
    return Text::Lower(address).starts_with("https://");
}

std::string WithoutEndSlashes(std::string address) {
    while (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace

bool ServerEndpoint::ServerLocked() {
    return IsHttps(Configured("ServerDefaults"));
}

std::string ServerEndpoint::ApplyEndpoint(std::string_view value) {
    constexpr std::string_view kSchemeEnd = "://";
    std::string rest = Text::Trim(value);
    // Text that begins with "://" has no scheme to take, so it is left whole.
    if (const size_t at = rest.find(kSchemeEnd); at != std::string::npos && at > 0) {
        scheme = Text::Lower(rest.substr(0, at));
        port = scheme == "https" ? kHttpsPort : GamePort;
        rest.erase(0, at + kSchemeEnd.size());
    }
    rest = WithoutEndSlashes(rest);

    // Only a number after the last colon counts as a port; otherwise the whole text is returned as
    // the host.
    const size_t colon = rest.rfind(':');
    const auto given = colon != std::string::npos && colon > 0 ? Text::ParseInt(rest.substr(colon + 1)) : std::nullopt;
    if (!given) return rest;
    port = *given;
    return rest.substr(0, colon);
}

std::string ServerEndpoint::ResolveHost() {
    return ApplyEndpoint(Text::Or(Configured("ServerDefaults"), host));
}

std::string ServerEndpoint::CurrentHost() {
    const std::string configured = ResolveHost();
    // ResolveHost has already run by now, so scheme and port follow the configuration even when
    // the stored host is returned.
    return ServerLocked() ? configured : Prefs().GetString(kHostKey, configured);
}

void ServerEndpoint::RememberHost(std::string_view host) {
    if (ServerLocked()) return;
    Prefs().SetString(kHostKey, host);
    Prefs().Save();
}

std::vector<std::string> ServerEndpoint::Candidates() {
    const std::string likely[] = {Prefs().GetString(kHostKey), ResolveHost(), kEmulatorHost, "127.0.0.1"};
    std::vector<std::string> candidates;
    for (const std::string& entry : likely) {
        const std::string candidate = Text::Trim(entry);
        // Keeps the first of equal entries. With nothing configured and the default host,
        // ResolveHost gives the loopback address, so the last entry is dropped as a duplicate.
        if (!candidate.empty() && std::ranges::count(candidates, candidate) == 0) candidates.push_back(candidate);
    }
    return candidates;
}

std::string ServerEndpoint::ResolveServerKey() const {
    return Text::Or(Configured("ServerKey"), serverKey);
}

std::string ServerEndpoint::StoreUrl() {
    const std::string configured = Configured("StoreDefaults");
    if (Text::EqualsIgnoreCase(configured, "off")) return "";
    if (configured.empty()) return "http://" + CurrentHost() + ":" + std::to_string(StorePort);
    return WithoutEndSlashes(configured);
}

std::string ServerEndpoint::UpdateUrlPrefix() {
    if (!ServerLocked()) {
        const std::string store = StoreUrl();
        // StoreUrl has no slash at its end, so exactly one is added. The slash closes the host or
        // path, so a longer name that merely begins alike does not match the prefix.
        return store.empty() ? "" : store + "/";
    }
    constexpr std::string_view kGameLabel = "jogo.";
    std::string domain = Text::Lower(Text::Trim(ResolveHost()));
    if (domain.starts_with(kGameLabel)) domain.erase(0, kGameLabel.size());
    return domain.empty() ? "" : "https://loja." + domain + "/";
}

std::string ServerEndpoint::LegalUrl() {
    // Only an https address is accepted. A store on plain http, as StoreUrl builds it when nothing
    // is configured, leads to LegalFallback.
    const std::string base = Text::Or(Configured("LegalDefaults"), StoreUrl());
    return WithoutEndSlashes(IsHttps(base) ? base : LegalFallback);
}

}  // namespace Devaze::Game
