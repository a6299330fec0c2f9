#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/BuildSettings.h"

namespace Devaze::Game {

/// Where the game server, the web store and the legal pages are. The text resources and the stored host are read at
/// every use.
class ServerEndpoint {
public:
    static constexpr int GamePort = 7350;
    static constexpr int StorePort = 3000;

    /// `ServerDefaults` names an https server: no other is looked for, and the player cannot choose one.
    static bool ServerLocked();

    /// Reads "scheme://host:port", of which only the host is needed. Keeps the scheme and the port; returns the host.
    std::string ApplyEndpoint(std::string_view value);
    /// The configured host.
    std::string ResolveHost();
    /// The host that last answered or was typed in, else the configured one.
    std::string CurrentHost();
    /// Does nothing when the server is locked.
    static void RememberHost(std::string_view host);
    /// The hosts worth probing before the local network is scanned, likeliest first.
    std::vector<std::string> Candidates();
    std::string ResolveServerKey() const;

    /// Empty when the store is off.
    std::string StoreUrl();
    /// What the link of an update must start with; empty when none is trusted.
    std::string UpdateUrlPrefix();
    std::string LegalUrl();

    std::string scheme = "http";
    std::string host = "127.0.0.1";
    int port = GamePort;
    std::string serverKey = Platform::BuildSettings::kServerKey;
    /// A guest's name is this and four digits.
    std::string playerName = "Jogador";
};

}  // namespace Devaze::Game
