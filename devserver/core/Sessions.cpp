/*
 * Hands out and checks the random tokens that stand for a signed-in account. Opening a session
 * stores two of them, one for ordinary calls and one for refreshing; tokens presented later go
 * through `Check`, which leads back to the account. The map is part of the saved state and keyed
 * by digest, so the state file never holds a token in the clear.
 */
#include "devserver/core/Sessions.h"

#include "devserver/Server.h"
#include "devserver/core/Secrets.h"
#include "platform/core/JsonRecord.h"
#include "platform/core/Random.h"
#include "platform/link/Protocol.h"

namespace Devaze::Platform::Json::Detail {

JSON_RECORD(DevServer::StoredToken, userId, refreshes, expiresMs);

}  // namespace Devaze::Platform::Json::Detail

namespace Devaze::DevServer {
namespace {

constexpr int64_t kRefreshTokenSeconds = 7 * 24 * 3600;

}  // namespace

SessionBook::SessionBook(Server& server) : _server(server), _tokens(server.State, "tokens") {}

Protocol::Grant SessionBook::Open(Account& account) {
    // Clears out the expired tokens of all accounts. Between openings they stay in the map, though
    // `Check` refuses them.
    std::erase_if(*_tokens, [now = _server.SteadyMs()](const auto& entry) { return entry.second.expiresMs <= now; });
    _server.Accounts.Touch(account);
    const int seconds = _server.Settings.SessionSeconds;
    return {Issue(account, false, seconds), Issue(account, true, kRefreshTokenSeconds), seconds, account.id,
            account.username};
}

Protocol::Grant SessionBook::Refresh(const std::string& refreshToken) {
    return Open(Check(refreshToken, true));
}

Account& SessionBook::OwnerOf(const std::string& token) {
    Account& account = Check(token, false);
    _server.Accounts.Touch(account);
    return account;
}

// A socket shows its token only at its hello, so one left open would go on being served after its
// tokens are gone.
void SessionBook::Revoke(const std::string& userId) {
    std::erase_if(*_tokens, [&](const auto& entry) { return entry.second.userId == userId; });
    _server.Sockets.Drop(userId);
}

std::string SessionBook::Issue(const Account& account, bool refreshes, int64_t seconds) {
    std::string token = Random::SecureHex(24);
    (*_tokens)[Secrets::Digest(token)] = {account.id, refreshes, _server.SteadyMs() + seconds * 1000};
    return token;
}

// An unknown token, an expired one, one of the other kind and one whose account is gone all end in
// the same 401.
Account& SessionBook::Check(const std::string& token, bool refreshes) {
    const auto found = _tokens->find(Secrets::Digest(token));
    const bool good =
        found != _tokens->end() && found->second.refreshes == refreshes && found->second.expiresMs > _server.SteadyMs();
    Account* account = good ? _server.Accounts.Find(found->second.userId) : nullptr;
    if (!account) throw Refusal("The session is not valid.", 401);
    return *account;
}

}  // namespace Devaze::DevServer
