#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "devserver/core/Accounts.h"

namespace Devaze::Platform::Protocol {
struct Grant;
}

namespace Devaze::DevServer {

struct StoredToken {
    std::string userId;
    bool refreshes = false;  ///< good for a refresh, and for nothing else
    int64_t expiresMs = 0;
};

/// The tokens handed out, stored by their digests. One that is unknown or has expired is refused with 401.
class SessionBook {
public:
    explicit SessionBook(Server& server);

    Protocol::Grant Open(Account& account);
    /// A further session; the old tokens live out their time, since requests that carry them may be under way.
    Protocol::Grant Refresh(const std::string& refreshToken);
    Account& OwnerOf(const std::string& token);

    /// Ends every session of the account and closes its sockets. Its devices may sign in again.
    void Revoke(const std::string& userId);

private:
    std::string Issue(const Account& account, bool refreshes, int64_t seconds);
    Account& Check(const std::string& token, bool refreshes);

    Server& _server;
    Saved<std::map<std::string, StoredToken>> _tokens;
};

}  // namespace Devaze::DevServer
