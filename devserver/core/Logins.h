#pragma once

#include <string>

#include "devserver/core/Accounts.h"
#include "platform/link/Protocol.h"

/// The ways into an account. Each operation refuses with the status that docs/protocol.md gives.
namespace Devaze::DevServer::Logins {

inline constexpr int kMinPasswordLength = 8;

Protocol::Grant Authenticate(Server& server, const Protocol::AuthRequest& request);
void Link(Server& server, Account& account, const Protocol::Credentials& login);
void Unlink(Server& server, Account& account, const Protocol::Credentials& login);

}  // namespace Devaze::DevServer::Logins
